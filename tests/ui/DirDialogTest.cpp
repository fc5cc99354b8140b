// The directory dialog on its own and as the first run reaches it through the main window.
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "IniSettingsStore.h"
#include "Language.h"
#include "StartUp.h"
#include "UiFixture.h"
#include "Unit2.h"

using namespace tesslar;

namespace {

QTreeView* folderList(QWidget* dialog)
{
    return dialog->findChild<QTreeView*>("DirectoryListBox1");
}

// Moves the list's cursor to a folder and opens it with Enter, as the keyboard would.
void openWithEnter(QWidget* dialog, const QString& folder)
{
    QTreeView* list = folderList(dialog);
    list->setCurrentIndex(static_cast<QFileSystemModel*>(list->model())->index(folder));
    QTest::keyClick(list, Qt::Key_Return);
}

bool waitForFolder(const TFormSetDir& dialog, const QString& folder)
{
    return QTest::qWaitFor([&] { return dialog.CurrentFolder() == QDir::toNativeSeparators(folder); });
}

void click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

}  // namespace

class DirDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Under a Russian locale the program is exactly as it has always been.
    void initTestCase()
    {
        SetApplicationTitle();
        InstallTranslations("ru");
    }

    void opensAtThePresetFolderAndSetGivesItBack()
    {
        TestGame game;
        TFormSetDir dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Dir"));
        dialog.SelectedDir = game.path();
        bool reached = false;
        QString shownPath;
        const ModalPoll set = whenActive(&dialog, [&](QWidget*) {
            reached = waitForFolder(dialog, game.path());
            shownPath = dialog.findChild<QLabel*>("Label2")->toolTip();
            click(&dialog, "Button1");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(reached);
        QCOMPARE(shownPath, QDir::toNativeSeparators(game.path()));
        QCOMPARE(dialog.SelectedDir, QDir::toNativeSeparators(game.path()));
    }

    void pathLabelIsElidedToTheListsWidth()
    {
        TestGame game;
        const QString deep = game.path() + QStringLiteral("/a-rather-long-folder-name/and-another-one-below-it");
        QVERIFY(QDir().mkpath(deep));
        TFormSetDir dialog;
        dialog.OpenFolder(deep);
        const auto* label = dialog.findChild<QLabel*>("Label2");
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->text().endsWith(QStringLiteral("below-it")));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= folderList(&dialog)->width());
    }

    void enterOpensEscAndEnterDoNotCloseCancelKeepsTheFolder()
    {
        TestGame game;
        const QString inside = game.path() + QStringLiteral("/gamedata");
        TFormSetDir dialog;
        dialog.SelectedDir = game.path();
        bool startedThere = false;
        bool entered = false;
        bool stayedOpen = false;
        const ModalPoll browse = whenActive(&dialog, [&](QWidget*) {
            startedThere = waitForFolder(dialog, game.path());
            openWithEnter(&dialog, inside);
            entered = waitForFolder(dialog, inside);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTest::keyClick(dialog.findChild<QComboBox*>("DriveComboBox1"), Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            click(&dialog, "Button2");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(startedThere);
        QVERIFY(entered);
        QVERIFY(stayedOpen);
        QCOMPARE(dialog.SelectedDir, game.path());
    }

    void reopeningGoesBackToTheSelectedFolder()
    {
        TestGame game;
        const QString inside = game.path() + QStringLiteral("/gamedata");
        TFormSetDir dialog;
        dialog.SelectedDir = game.path();
        bool entered = false;
        {
            const ModalPoll browseAndCancel = whenActive(&dialog, [&](QWidget*) {
                openWithEnter(&dialog, inside);
                entered = waitForFolder(dialog, inside);
                click(&dialog, "Button2");
            });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }
        QVERIFY(entered);

        bool back = false;
        QString shownPath;
        const ModalPoll look = whenActive(&dialog, [&](QWidget*) {
            back = waitForFolder(dialog, game.path());
            shownPath = dialog.findChild<QLabel*>("Label2")->toolTip();
            click(&dialog, "Button2");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(back);
        QCOMPARE(shownPath, QDir::toNativeSeparators(game.path()));
    }

    void choosingAVolumeShowsItsRoot()
    {
        TFormSetDir dialog;
        dialog.show();  // the volumes are listed when the dialog is first shown
        auto* drives = dialog.findChild<QComboBox*>("DriveComboBox1");
        const QString root = QStorageInfo(QDir::tempPath()).rootPath();
        const int item = drives->findData(root);
        QVERIFY2(item >= 0, qPrintable(root));
        chooseItem(drives, item);
        QVERIFY(waitForFolder(dialog, root));
    }

    void aFolderThatCannotBeEnteredShowsTheErrorBox()
    {
        TestGame game;
        TFormSetDir dialog;
        dialog.OpenFolder(game.path());
        const QString gone = game.path() + QStringLiteral("/gone");
        dialog.SelectedDir = gone;

        // The error box comes up over the dialog; once it is answered the dialog is still there.
        QStringList errors;
        QList<int> icons;
        const ModalPoll answer(
            [&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    errors << box->windowTitle() + QStringLiteral(": ") + box->text();
                    icons << box->icon();
                    box->button(QMessageBox::Ok)->click();
                } else if (modal == &dialog && !errors.isEmpty()) {
                    click(&dialog, "Button2");
                    return true;
                }
                return false;
            },
            true);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(errors, QStringList{QStringLiteral("Tesslar: Cannot open the folder ") + gone + QLatin1Char('.')});
        QCOMPARE(icons, QList<int>{QMessageBox::Critical});
        QCOMPARE(dialog.CurrentFolder(), QDir::toNativeSeparators(game.path()));
        QCOMPARE(dialog.SelectedDir, gone);
    }

    void aWorkingFolderThatCannotBeEnteredIsTriedOnlyWhenNoFolderIsSelected_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("errorsAtFirst");
        QTest::newRow("a folder selected") << true << 0;
        QTest::newRow("none selected: on the first showing only") << false << 1;
    }

    void aWorkingFolderThatCannotBeEnteredIsTriedOnlyWhenNoFolderIsSelected()
    {
        QFETCH(bool, selected);
        QFETCH(int, errorsAtFirst);
        TestGame game;
        const QString workingFolder = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
        {
            QTemporaryDir gone;
            QVERIFY(QDir::setCurrent(gone.path()));
        }  // removed while it is the working folder

        TFormSetDir dialog;
        if (selected)
            dialog.SelectedDir = game.path();
        QList<int> errors;
        for (int showing = 0; showing < 2; ++showing) {
            int seen = 0;
            const ModalPoll answer(
                [&](QWidget* modal) {
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                        ++seen;
                        box->button(QMessageBox::Ok)->click();
                    } else if (modal == &dialog &&
                               (!selected || dialog.CurrentFolder() == QDir::toNativeSeparators(game.path()))) {
                        click(&dialog, "Button2");
                        return true;
                    }
                    return false;
                },
                true);
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            errors << seen;
        }
        QCOMPARE(errors, (QList<int>{errorsAtFirst, 0}));
    }

    void firstRunAsksForTheFolderStoresItAndLoads()
    {
        TestGame game;
        game.writeTrack(4, {{3, 2}});
        ConfigHome config;
        Editor editor;
        TFormSetDir* dialog = editor.form().FormSetDir();
        bool reached = false;
        const ModalPoll pick = whenActive(dialog, [&](QWidget*) {
            openWithEnter(dialog, game.path());
            reached = waitForFolder(*dialog, game.path());
            click(dialog, "Button1");
        });
        const auto boxes = answerBoxes([&] { editor.chooseTrack(4); }, QMessageBox::Yes);
        QVERIFY(reached);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QStringLiteral("Message"));
        QCOMPARE(boxes[0].text, QStringLiteral("Путь к директории с игрой не задан! Указать сейчас?"));

        QCOMPARE(editor.statusText(), game.path());
        QCOMPARE(QSettings(IniSettingsStore::FilePath(), QSettings::IniFormat).value("DirGame/DirName").toString(),
                 game.path());
        QCOMPARE(editor.slotCount(), 24);
        QCOMPARE(editor.slotPicture(3), 2);
    }
};

QTEST_MAIN(DirDialogTest)
#include "DirDialogTest.moc"
