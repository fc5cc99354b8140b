// The command panel's buttons as a new user meets them: which can be pressed when, whether their
// captions can be read, and what Save says.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "Language.h"
#include "StartUp.h"
#include "UiFixture.h"
#include "Unit2.h"

namespace {

constexpr int Autobahn = 2;
constexpr int Canyon = 4;

const char* const KindButtons[] = {"SpeedButton4", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                                   "SpeedButton7", "SpeedButton5", "SpeedButton6"};
const char* const NudgeButtons[] = {"SpeedButton9", "SpeedButton8"};

// WCAG's relative luminance of an sRGB colour.
double Luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class CommandPanelTest : public WindowTest {
    Q_OBJECT

private:
    bool enabled(const char* name) const { return editor_->find<QAbstractButton>(name)->isEnabled(); }

private Q_SLOTS:
    void initTestCase()
    {
        tesslar::SetApplicationTitle();
        tesslar::InstallTranslations("en");
    }

    void init()
    {
        startEditor();
        game_->writeTrack(Canyon, {{1, 4}, {7, 0}});
        game_->writeTrack(Autobahn, {{3, 2}});
    }

    void cleanup() { stopEditor(); }

    // They have no slot to act on before a track is shown; Reset and Save, in the Tab chain, stay.
    void slotButtonsWaitForATrack()
    {
        for (const char* name : KindButtons)
            QVERIFY2(!enabled(name), name);
        for (const char* name : NudgeButtons)
            QVERIFY2(!enabled(name), name);
        QVERIFY(enabled("BitBtnReset"));
        QVERIFY(enabled("BitBtnSave"));

        editor_->chooseTrack(Canyon);
        for (const char* name : KindButtons)
            QVERIFY2(enabled(name), name);
        for (const char* name : NudgeButtons)
            QVERIFY2(enabled(name), name);

        // The read-only track's cops can be nudged but not changed.
        editor_->chooseTrack(Autobahn);
        for (const char* name : KindButtons)
            QVERIFY2(!enabled(name), name);
        for (const char* name : NudgeButtons)
            QVERIFY2(enabled(name), name);

        // Set Dir, even cancelled, leaves no track shown.
        const ModalPoll cancel = whenActive(editor_->form().FormSetDir(), [](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        });
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(editor_->treeIsEmpty());
        for (const char* name : NudgeButtons)
            QVERIFY2(!enabled(name), name);
    }

    void captionsStandOutFromTheButtonFace_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : KindButtons)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // WCAG's least contrast for large text and controls, 3:1, which the given grey just passes
    // and the given pure yellow (1.1:1) failed.
    void captionsStandOutFromTheButtonFace()
    {
        QFETCH(QString, name);
        editor_->chooseTrack(Canyon);
        const auto* button = editor_->form().findChild<QToolButton*>(name);
        const QPalette& palette = button->palette();
        const QColor caption = palette.color(QPalette::Active, QPalette::ButtonText);
        // A flat button shows the panel behind it until the mouse is over it.
        for (const QPalette::ColorRole face : {QPalette::Button, QPalette::Window}) {
            const double contrast = Contrast(caption, palette.color(QPalette::Active, face));
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1 against %2: %3:1")
                                                     .arg(caption.name(), palette.color(QPalette::Active, face).name())
                                                     .arg(contrast, 0, 'f', 2)));
        }
    }

    void theSixKeepsItsYellowHue()
    {
        const QColor caption =
            editor_->find<QToolButton>("SpeedButton6")->palette().color(QPalette::Active, QPalette::ButtonText);
        QCOMPARE(caption.hue(), 60);
        QCOMPARE(caption.hsvSaturation(), 255);
    }

    void saveTellsWhatItWroteBesideTheGameFolder()
    {
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(3);
        editor_->click("SpeedButton3");
        editor_->click("BitBtnSave");
        const auto* message = editor_->find<QLabel>("StatusMessage");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("Saved canyon.cop: 3 cops"));
        QCOMPARE(editor_->statusText(), game_->path());
        QCOMPARE(game_->readTrack(Canyon).count, 3);
    }
};

QTEST_MAIN(CommandPanelTest)
#include "CommandPanelTest.moc"
