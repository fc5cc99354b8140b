// The settings file against real files in a temporary configuration folder.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "IniSettingsStore.h"
#include "UiFixture.h"

using namespace tesslar;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void absentFileGivesEmptyText()
    {
        ConfigHome home;
        QCOMPARE(IniSettingsStore().ReadDirName(), std::string());
    }

    void writtenValueReadsBackAndLandsInTheGivenSection_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::newRow("plain") << "/home/me/games/racer";
        QTest::newRow("spaces and comma") << "/games/Racer 2, Gold";
        QTest::newRow("drive root with backslash") << "C:\\";
        QTest::newRow("backslashes") << "D:\\Games\\Racer";
        QTest::newRow("cyrillic") << "/игры/гонки";
        QTest::newRow("quote and semicolon") << "/a \"b\"; c=d";
    }

    void writtenValueReadsBackAndLandsInTheGivenSection()
    {
        QFETCH(QString, dir);
        ConfigHome home;
        IniSettingsStore().WriteDirName(dir.toStdString());
        QCOMPARE(QString::fromStdString(IniSettingsStore().ReadDirName()), dir);

        const QString file = home.path() + QStringLiteral("/tesslar.ini");
        QCOMPARE(IniSettingsStore::FilePath(), file);
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.childGroups(), QStringList{"DirGame"});
        QCOMPARE(raw.value("DirGame/DirName").toString(), dir);
    }

    void handWrittenFileIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("dir");
        QTest::newRow("plain") << QByteArray("[DirGame]\nDirName=/opt/racer\n") << "/opt/racer";
        QTest::newRow("unquoted comma") << QByteArray("[DirGame]\nDirName=/games/a, b\n") << "/games/a, b";
        QTest::newRow("quoted, escapes as make run writes them")
            << QByteArray("[DirGame]\nDirName=\"/games/a, b; c \\\\ \\\"d\\\"\"\n") << "/games/a, b; c \\ \"d\"";
        QTest::newRow("other section only") << QByteArray("[Other]\nDirName=/x\n") << "";
        QTest::newRow("empty file") << QByteArray() << "";
    }

    void handWrittenFileIsRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, dir);
        ConfigHome home;
        QFile file(home.path() + QStringLiteral("/tesslar.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(QString::fromStdString(IniSettingsStore().ReadDirName()), dir);
    }

    void unwritableFileRaisesTheError_data()
    {
        QTest::addColumn<bool>("fileIsAFolder");
        QTest::newRow("tesslar.ini is a folder") << true;
        QTest::newRow("configuration folder below a file") << false;
    }

    void unwritableFileRaisesTheError()
    {
        // Tests run as root, for whom permissions stop nothing; these stop even root.
        QFETCH(bool, fileIsAFolder);
        ConfigHome home;
        if (fileIsAFolder) {
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("tesslar.ini")));
        } else {
            QFile blocker(home.path() + QStringLiteral("/file"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            qputenv("XDG_CONFIG_HOME", (blocker.fileName() + QStringLiteral("/config")).toUtf8());
        }
        try {
            IniSettingsStore().WriteDirName("/games/racer");
            QFAIL("no error raised");
        } catch (const CommandError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unable to write to tesslar.ini"));
        }
        QCOMPARE(IniSettingsStore().ReadDirName(), std::string());
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
