// The small pieces under the windows: the error guard and its text, the credit line, the track list,
// a window's fit on the screen, the places where games live, the pictures and the style's deferred icons,
// the lines that tell what restoring a version would change, the face the windows draw their text in.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <new>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "Credit.h"
#include "DeferredIconStyle.h"
#include "ErrorGuard.h"
#include "GamePlaces.h"
#include "Pictures.h"
#include "ScreenFit.h"
#include "TrackListBox.h"
#include "UiFixture.h"
#include "UiFont.h"
#include "VersionTexts.h"

using namespace tesslar;

namespace {

// An event filter that throws std::bad_alloc when any QMessageBox receives its Show event, so the
// box fails while being shown. Every other event returns false and passes on unchanged.
struct ThrowOnShow : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("QMessageBox"))
            throw std::bad_alloc();
        return false;
    }
};

// A folder and everything below it, made in one go.
void makeFolders(const QString& root, const QStringList& paths)
{
    // mkpath also creates every missing parent folder. If one fails, QVERIFY2 records the failing
    // path and returns from this helper only, and the caller carries on.
    for (const QString& path : paths)
        QVERIFY2(QDir().mkpath(root + QLatin1Char('/') + path), qPrintable(path));
}

}  // namespace

// A plain QObject with no fixture: each slot builds the few widgets or files it needs and drops
// them when it returns.
class PiecesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ErrorBoxText adds a full stop only when the last character sorts above '.'. '/' and letters,
    // digits and Cyrillic sort above it, while '!' and ')' sort below it. A final '.' is not
    // doubled, and an empty message stays empty.
    void errorTextGetsAFullStopAboveDot_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Unable to write to tesslar.ini"
                                << "Unable to write to tesslar.ini.";
        QTest::newRow("full stop already") << "Done."
                                           << "Done.";
        QTest::newRow("exclamation sorts below") << "File cannot open!"
                                                 << "File cannot open!";
        QTest::newRow("parenthesis sorts below") << "bad (x)"
                                                 << "bad (x)";
        QTest::newRow("slash sorts above") << "in /tmp/"
                                           << "in /tmp/.";
        QTest::newRow("digit") << "error 3"
                               << "error 3.";
        QTest::newRow("cyrillic") << "не найден"
                                  << "не найден.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorTextGetsAFullStopAboveDot()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    // Each decoded character is (a[i] + b[i]) mod 256. With a[0] = 200, b[0] = (70 - 200) mod 256
    // = 126, and 200 + 126 = 326 wraps to 70, 'F'. Decoding stops at the first zero sum or after
    // 14 bytes.
    void creditDecodesByteSums()
    {
        CreditTable a{};
        CreditTable b{};
        const std::string word = "Fourteen chars";  // exactly 14: no zero among them
        for (std::size_t i = 0; i < 15; ++i) {
            // Values from 200 to 214 make most sums pass 255, so the wrap-around is exercised.
            a[i] = static_cast<std::uint8_t>(200 + i);  // sums wrap past 255
            b[i] = static_cast<std::uint8_t>((i < word.size() ? word[i] : 'X') - a[i]);
        }
        QCOMPARE(DecodeCredit(a, b), word);  // the fifteenth byte is never used
        // Makes the sum at index 5 equal 256, which wraps to 0 and cuts the text to its first five
        // characters.
        b[5] = static_cast<std::uint8_t>(256 - a[5]);
        QCOMPARE(DecodeCredit(a, b), std::string("Fourt"));
        // A zero at index 0 gives an empty string.
        b[0] = static_cast<std::uint8_t>(256 - a[0]);
        QCOMPARE(DecodeCredit(a, b), std::string());
        // The program's own credit tables decode to this line, the same text the About box shows.
        QCOMPARE(CreditLine(), std::string("Made by fans"));
    }

    // Starts on "Industrial" at index 1. Picking the current item again from the drop-down must
    // still emit Changed once with its index, and Down then moves to index 2 with one more
    // emission.
    void trackListChoosesFromTheDropDownAndTheArrowKeys()
    {
        TrackListBox list;
        list.addItems({"Alps", "Industrial", "Canyon"});
        list.setCurrentIndex(1);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy changes(&list, &TrackListBox::Changed);

        // Choosing an item from the drop-down, even the one that was current, is one change with its index.
        chooseItem(&list, 1);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 1);
        QCOMPARE(list.SelectedIndex(), 1);
        QCOMPARE(list.currentText(), QStringLiteral("Industrial"));

        // An arrow key chooses the next item: again exactly one change.
        changes.clear();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 2);
    }

    // Typing completes and lists the matches, and chooses only on Enter or a chosen completion.
    void trackListTypingChoosesOnlyWhenConfirmed_data()
    {
        // The list is Alps, Industrial, Canyon, Coastal, starting on Alps. "shown" is compared
        // without case, because the typed letters keep their case ("COastal"). chosen is the list
        // index expected from Changed, or -1 when Abandoned is expected instead.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // the text the field shows as typed
        QTest::addColumn<QStringList>("matches");
        QTest::addColumn<QString>("confirm");  // "enter", "completion", "escape" or "leave"
        QTest::addColumn<int>("chosen");       // -1: nothing chosen, the list abandoned
        const QStringList cs{"Canyon", "Coastal"};
        // "c" completes to the first match in list order, Canyon at index 2, and lists Canyon and
        // Coastal.
        QTest::newRow("Enter on the first match") << "c"
                                                  << "Canyon" << cs << "enter" << 2;
        QTest::newRow("case-blind, another match") << "CO"
                                                   << "COastal" << QStringList{"Coastal"} << "enter" << 3;
        // Choosing row 1 of the completion popup picks Coastal, index 3, not the inline
        // completion.
        QTest::newRow("a completion chosen") << "c"
                                             << "Canyon" << cs << "completion" << 3;
        QTest::newRow("Enter without a match") << "cz"
                                               << "cz" << QStringList{} << "enter" << -1;
        QTest::newRow("Escape") << "al"
                                << "alps" << QStringList{"Alps"} << "escape" << -1;
        QTest::newRow("leaving the field") << "in"
                                           << "industrial" << QStringList{"Industrial"} << "leave" << -1;
    }

    void trackListTypingChoosesOnlyWhenConfirmed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, matches);
        QFETCH(QString, confirm);
        QFETCH(int, chosen);
        QWidget window;
        // The window holds a second field so focus has somewhere to go in the "leave" row.
        auto* list = new TrackListBox(&window);
        list->addItems({"Alps", "Industrial", "Canyon", "Coastal"});
        list->setCurrentIndex(0);
        auto* elsewhere = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(elsewhere);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus();
        list->lineEdit()->selectAll();
        QSignalSpy changes(list, &TrackListBox::Changed);
        QSignalSpy abandoned(list, &TrackListBox::Abandoned);

        QTest::keyClicks(list->lineEdit(), typed);
        QCOMPARE(changes.size(), 0);
        // While text is being typed, SelectedIndex reads -1 and Changed stays silent.
        QCOMPARE(list->SelectedIndex(), -1);
        QCOMPARE(list->currentText().toLower(), shown.toLower());
        // Only the completed tail is selected: "c" completing to "Canyon" selects 6 - 1 = 5
        // characters.
        QCOMPARE(list->lineEdit()->selectedText().size(), shown.size() - typed.size());
        auto* completer = list->findChild<QCompleter*>();
        QVERIFY(completer);
        QStringList listed;
        // Reads every completion by stepping the completer's current row, so the list is checked
        // in its own order.
        for (int row = 0; row < completer->completionCount(); ++row) {
            completer->setCurrentRow(row);
            listed << completer->currentCompletion();
        }
        QCOMPARE(listed, matches);

        if (confirm == QLatin1String("enter")) {
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        } else if (confirm == QLatin1String("completion")) {
            QAbstractItemView* popup = completer->popup();
            QVERIFY(popup->isVisible());
            popup->setCurrentIndex(popup->model()->index(1, 0));
            QTest::keyClick(popup, Qt::Key_Return);
        } else if (confirm == QLatin1String("escape")) {
            // The popup is hidden first so that Escape goes to the list itself rather than closing
            // the popup.
            completer->popup()->hide();
            QTest::keyClick(list, Qt::Key_Escape);
        } else {
            completer->popup()->hide();
            elsewhere->setFocus();
        }

        // A confirmed pick gives exactly one Changed with the expected index and no Abandoned. Any
        // other ending gives one Abandoned and no Changed.
        if (chosen >= 0) {
            QCOMPARE(changes.size(), 1);
            QCOMPARE(changes.at(0).at(0).toInt(), chosen);
            QCOMPARE(list->SelectedIndex(), chosen);
            QCOMPARE(abandoned.size(), 0);
        } else {
            QCOMPARE(changes.size(), 0);
            QCOMPARE(abandoned.size(), 1);
        }
    }

    // "can" shows "Canyon" with "yon" selected. The first Backspace removes that completed tail
    // and the second removes the typed 'n'. Deleting adds no new completion, otherwise "Ca" would
    // grow back to "Canyon".
    void trackListDeletingShortensWhatWasTyped()
    {
        TrackListBox list;
        list.addItems({"Alps", "Canyon"});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
        list.lineEdit()->selectAll();
        QTest::keyClicks(list.lineEdit(), QStringLiteral("can"));
        QCOMPARE(list.currentText(), QStringLiteral("Canyon"));
        QTest::keyClick(list.lineEdit(), Qt::Key_Backspace);  // the completed part
        QTest::keyClick(list.lineEdit(), Qt::Key_Backspace);
        QCOMPARE(list.currentText(), QStringLiteral("Ca"));
    }

    // Builds a fake home with the usual game places plus decoys. Proton prefix 300 has no drive_c
    // and ~/.cache/drive_c is not a known place, so neither is expected. The expected list is
    // ordered with Proton prefixes sorted by number and the second library from Steam's list.
    void gamePlacesAreFoundWhereTheyUsuallyAre()
    {
#ifdef Q_OS_WIN
        QSKIP("Linux's places, one of them with a name Windows does not allow");
#endif
        QTemporaryDir home;
        // The second temporary folder stands for another disk. It is reachable only through the
        // library list written below.
        QTemporaryDir disk;  // a Steam library on another disk, named in Steam's list
        const QString steam = QStringLiteral(".local/share/Steam/steamapps");
        makeFolders(home.path(), {".wine/drive_c", steam + "/common", steam + "/compatdata/200/pfx/drive_c",
                                  steam + "/compatdata/100/pfx/drive_c", steam + "/compatdata/300/pfx",
                                  "Games/racer/drive_c", ".local/share/bottles/bottles/Racer/drive_c",
                                  ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common",
                                  ".PlayOnLinux/wineprefix/Racer/drive_c", ".cache/drive_c"});
        makeFolders(disk.path(), {"Lib \"A\"/steamapps/common", "Lib \"A\"/steamapps/compatdata/400/pfx/drive_c"});
        // Steam's own links to its folder give nothing twice.
        QVERIFY(QDir(home.path()).mkpath(".steam"));
        // ~/.steam/steam points at the real Steam folder. The expected list holds that folder's
        // entries once, so following the link must add nothing.
        QVERIFY(QFile::link(home.path() + "/.local/share/Steam", home.path() + "/.steam/steam"));
        QFile list(home.path() + "/" + steam + "/libraryfolders.vdf");
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Library 0 is the home Steam folder and library 1 the other disk, under a name with
        // quotes escaped as \" in the file. The empty label field must not disturb parsing.
        list.write("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + home.path().toUtf8() +
                   "/.local/share/Steam\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + disk.path().toUtf8() +
                   "/Lib \\\"A\\\"\"\n\t\t\"label\"\t\t\"\"\n\t}\n}\n");
        list.close();

        QStringList found;
        // Each place is reported with "~" or "disk" in place of the temporary root, so the
        // expected rows do not depend on where the temporary folders were made.
        for (const GamePlace& place : FindGamePlaces(home.path() + "/")) {
            const QString path = place.path.startsWith(home.path())
                                     ? QStringLiteral("~") + place.path.mid(home.path().size())
                                     : QStringLiteral("disk") + place.path.mid(disk.path().size());
            found << QString::number(static_cast<int>(place.kind)) + QLatin1Char(' ') + path;
        }
        const auto row = [](GamePlaceKind kind, const char* path) {
            return QString::number(static_cast<int>(kind)) + QLatin1Char(' ') + QLatin1String(path);
        };
        using enum GamePlaceKind;
        QCOMPARE(found, (QStringList{
                            row(Home, "~"),
                            row(Wine, "~/.wine/drive_c"),
                            row(Steam, "~/.local/share/Steam/steamapps/common"),
                            row(Proton, "~/.local/share/Steam/steamapps/compatdata/100/pfx/drive_c"),
                            row(Proton, "~/.local/share/Steam/steamapps/compatdata/200/pfx/drive_c"),
                            row(Steam, "disk/Lib \"A\"/steamapps/common"),
                            row(Proton, "disk/Lib \"A\"/steamapps/compatdata/400/pfx/drive_c"),
                            row(Steam, "~/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common"),
                            row(Lutris, "~/Games"),
                            row(Lutris, "~/Games/racer/drive_c"),
                            row(Bottles, "~/.local/share/bottles/bottles/Racer/drive_c"),
                            row(PlayOnLinux, "~/.PlayOnLinux/wineprefix/Racer/drive_c"),
                        }));

        QTemporaryDir bare;
        // A folder with nothing in it still gives one place: the folder itself.
        QCOMPARE(FindGamePlaces(bare.path()).size(), 1u);  // the home folder alone
    }

    // FitWithin moves a rectangle back inside the available area and shrinks it only where it is
    // larger. At 900, 614 wide, the right edge 1514 passes 1280, so x becomes 1280 - 614 = 666; y
    // likewise becomes 1024 - 562 = 462.
    void windowsAreMovedAndShrunkIntoTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("fits: unchanged") << QRect(227, 121, 614, 562) << screen << QRect(227, 121, 614, 562);
        QTest::newRow("beyond the right and bottom: moved back")
            << QRect(900, 700, 614, 562) << screen << QRect(666, 462, 614, 562);
        // Here 562 exceeds 512, so the height shrinks to 512 at y 0. The width of 614 fits, but
        // 227 + 614 passes 640, so x becomes 26.
        QTest::newRow("scale 2: moved and shrunk")
            << QRect(227, 121, 614, 562) << QRect(0, 0, 640, 512) << QRect(26, 0, 614, 512);
        QTest::newRow("a panel at the top and left: moved below it")
            << QRect(0, 0, 300, 200) << QRect(48, 32, 1232, 992) << QRect(48, 32, 300, 200);
        // A rectangle larger than the area both ways becomes the area exactly, including its 1280
        // offset.
        QTest::newRow("larger than the area both ways")
            << QRect(-50, -50, 2000, 2000) << QRect(1280, 0, 1024, 768) << QRect(1280, 0, 1024, 768);
    }

    void windowsAreMovedAndShrunkIntoTheAvailableArea()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(FitWithin(wanted, available), fitted);
    }

    // The system's family is kept in its own spelling when the list has it, matched without case.
    // "MS Shell Dlg", whatever its case or trailing " 2", maps to Tahoma or else to an available
    // sans-serif, even when the list names it. With no usable system name, a known sans-serif from
    // the list is taken, and "" means none was found.
    void theUiFontIsTheSystemsOrElseASansSerifItHas_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");
        const QStringList wineWithoutItsFonts = {"C059", "DejaVu Sans", "DejaVu Serif", "MS Shell Dlg", "Nimbus Sans"};
        QTest::newRow("Windows") << "Segoe UI" << QStringList{"Arial", "Segoe UI", "Tahoma"} << "Segoe UI";
        QTest::newRow("other capitals") << "segoe ui" << QStringList{"Segoe UI"} << "segoe ui";
        QTest::newRow("Wine") << "MS Shell Dlg" << QStringList{"MS Shell Dlg", "Marlett", "Tahoma"} << "Tahoma";
        QTest::newRow("Wine without its fonts") << "MS Shell Dlg" << wineWithoutItsFonts << "DejaVu Sans";
        QTest::newRow("a mapped name in other capitals") << "ms shell dlg 2" << wineWithoutItsFonts << "DejaVu Sans";
        QTest::newRow("no system font") << "" << QStringList{"Times New Roman", "Arial"} << "Arial";
        QTest::newRow("no known sans-serif") << "Tahoma" << QStringList{"C059", "P052"} << "";
    }
    void theUiFontIsTheSystemsOrElseASansSerifItHas()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        QCOMPARE(UiFontFamily(system, available), chosen);
    }

    // Each difference holds a slot index, a position and the cop before and after, either of which
    // may be absent. Lines start with the slot's position, not its index: index 11 at 1200 reads
    // "at 1200". An added or removed cop names its kind, and changed kinds or positions show both
    // sides joined by an arrow.
    void differenceLinesNameTheSlotAndBothSides()
    {
        // A kind code that is no known cop kind. It appears in the line as "unknown" followed by
        // the parenthesised text expected below.
        const KindCode odd = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
        const auto cop = [](CopKind kind, std::uint32_t position) {
            return ComparedCop{SlotContent::Known(kind), CopKindTable[KindIndex(kind)], position};
        };
        const struct {
            SlotDifference difference;
            QString line;
        } cases[] = {
            {{11, 1200, std::nullopt, cop(CopKind::Yellow, 1215)}, "at 1200: yellow added, position 1215"},
            {{4, 500, cop(CopKind::Green, 500), std::nullopt}, "at 500: green removed"},
            {{6, 700, ComparedCop{SlotContent::Unknown(), odd, 700}, cop(CopKind::Blue, 700)},
             "at 700: unknown (0,-1,0) \u2192 blue"},
            {{6, 700, cop(CopKind::Red, 705), cop(CopKind::LightBlue, 690)},
             "at 700: red \u2192 light-blue, position 705 \u2192 690"},
            {{0, 100, cop(CopKind::BlackAndWhite, 95), cop(CopKind::BlackAndWhite, 120)},
             "at 100: position 95 \u2192 120"},
        };
        for (const auto& c : cases)
            QCOMPARE(uitexts::DifferenceLine(c.difference), c.line);
    }

    // Sharp at every scale, asked through either of Qt's two routes, and square in any space.
    void picturesAreDrawnAtTheSizeAskedFor_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void picturesAreDrawnAtTheSizeAskedFor()
    {
        QFETCH(qreal, scale);
        const QIcon save = Picture(QStringLiteral("save.svg"));
        // At scale 1.5, 32 x 32 logical pixels become 48 x 48 device pixels.
        const QSize device = (QSizeF(32, 32) * scale).toSize();
        // The icon is asked for at 32 x 32, and the pixmap must have exactly the device size and
        // carry the scale as its ratio.
        const QPixmap viaIcon = save.pixmap(QSize(32, 32), scale);
        QCOMPARE(viaIcon.size(), device);
        QCOMPARE(viaIcon.devicePixelRatio(), scale);

        QImage wide(QSize(64, 32) * scale, QImage::Format_ARGB32_Premultiplied);
        wide.setDevicePixelRatio(scale);
        wide.fill(Qt::transparent);
        QPainter painter(&wide);
        // Painting into a 64 x 32 logical space must keep the picture square and centred, so it
        // fills only the middle 32 columns.
        save.paint(&painter, QRect(0, 0, 64, 32));
        painter.end();
        // The 32-wide picture in the middle of the 64-wide space: nothing in the quarters at either side.
        const auto columnIsEmpty = [&](int x) {
            for (int y = 0; y < wide.height(); ++y) {
                if (qAlpha(wide.pixel(x, y)) != 0)
                    return false;
            }
            return true;
        };
        // Counted in device pixels: at scale 2 the image is 128 wide and a quarter is 32, so the
        // picture occupies columns 32 to 95.
        const int quarter = wide.width() / 4;
        // Sampled columns near the left edge, just left of the picture and near the right edge
        // must be fully transparent.
        QVERIFY(columnIsEmpty(1) && columnIsEmpty(quarter - 2) && columnIsEmpty(wide.width() - 2));
        // The painted middle must match the icon's pixmap pixel for pixel, so both routes draw the
        // same image.
        QCOMPARE(wide.copy(quarter, 0, 2 * quarter, wide.height()), viaIcon.toImage().convertToFormat(wide.format()));
    }

    void aPictureShowsItselfWhenSelectedAndGreyWhenDisabled()
    {
        // In the selected and active modes the picture looks the same as in normal mode, and only
        // the disabled mode differs. A name with no picture behind it gives a null icon.
        const QIcon cop = ImageListPicture(5);
        const QImage normal = cop.pixmap(36, QIcon::Normal).toImage();
        QVERIFY(!normal.isNull());
        QCOMPARE(cop.pixmap(36, QIcon::Selected).toImage(), normal);
        QCOMPARE(cop.pixmap(36, QIcon::Active).toImage(), normal);
        QVERIFY(cop.pixmap(36, QIcon::Disabled).toImage() != normal);
        QVERIFY(!cop.isNull());
        QVERIFY(Picture(QStringLiteral("no-such-picture.svg")).isNull());
    }

    // The overflow buttons' icons are the base style's, read when first drawn.
    void deferredIconsAreTheBaseStylesOwn()
    {
        // Both the wrapper and the plain style use Fusion, so at 16 pixels the two
        // extension-button icons must match the plain style's own pixels.
        DeferredIconStyle style(QStringLiteral("Fusion"));
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QImage deferred = style.standardIcon(which).pixmap(16).toImage();
            QVERIFY(!deferred.isNull());
            QCOMPARE(deferred, base->standardIcon(which).pixmap(16).toImage());
        }
    }

    // In a child process of its own: Windows has no fork.
#ifdef Q_OS_UNIX
    void aBoxThatCannotBeShownLeavesTheTextOnStandardError()
    {
        // The box itself fails as it is shown (out of memory, say). The guard must still hold; in a child process,
        // as Qt is left half-way through showing it.
        int err[2];
        // The child's standard error is sent into this pipe so the parent can read what the guard
        // wrote.
        QCOMPARE(pipe(err), 0);
        const pid_t child = fork();
        if (child == 0) {
            // A hang in the child is ended by SIGALRM after 10 seconds, and the parent then sees a
            // signal rather than a normal exit.
            alarm(10);
            dup2(err[1], STDERR_FILENO);
            ThrowOnShow thrower;
            qApp->installEventFilter(&thrower);
            // The guarded action throws, and the box meant to report it throws again on Show. The
            // child exits 0 only when RunGuarded reports false.
            const bool ran = RunGuarded(nullptr, [] { throw std::runtime_error("Disk on fire"); });
            _exit(ran ? 3 : 0);
        }
        // The parent closes its copy of the write end. Otherwise a writer would stay open and read
        // would never reach end-of-file.
        close(err[1]);
        QByteArray written;
        char chunk[512];
        // Reads until end-of-file, which comes once the child has exited and closed its end of the
        // pipe.
        for (ssize_t n; (n = read(err[0], chunk, sizeof chunk)) > 0;)
            written.append(chunk, n);
        close(err[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), written.constData());
        QCOMPARE(WEXITSTATUS(status), 0);
        // With the box unable to show, the text must still reach standard error, prefixed with the
        // program's title.
        QVERIFY2(written.contains("Tesslar: Disk on fire\n"), written.constData());
    }
#endif
};

// Provides main, which creates the application and runs each private slot of PiecesTest in order.
QTEST_MAIN(PiecesTest)
#include "PiecesTest.moc"
