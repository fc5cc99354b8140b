// The settings file against real files in a temporary configuration folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>
#include <vector>

#include "CommandError.h"
#include "IniSettingsStore.h"
#include "KeptVersions.h"
#include "Language.h"
#include "NativeFile.h"
#include "UiFixture.h"

using namespace tesslar;

namespace {

// A folder for LOCPATH holding ru_RU.UTF-8, made once with the C library's localedef, so that
// no locale of the machine's is needed; empty when it cannot be made.
QString RussianLocaleFolder()
{
    // The folder and its flag are function statics, so localedef runs at most once per test run,
    // and the folder stays in place for every later row that points LOCPATH at it.
    static QTemporaryDir folder;
    // The lambda runs once. It yields true only when localedef ends normally with exit code 0
    // within two minutes, so a missing program, a crash or a timeout all give false.
    static const bool made = [] {
        QProcess localedef;
        // The output folder is named ru_RU.UTF-8, the same name the tests later put in LANG, so
        // the C library finds the compiled locale under LOCPATH.
        localedef.start(QStringLiteral("localedef"),
                        {"-i", "ru_RU", "-f", "UTF-8", folder.path() + QStringLiteral("/ru_RU.UTF-8")});
        return localedef.waitForFinished(120000) && localedef.exitStatus() == QProcess::NormalExit &&
               localedef.exitCode() == 0;
    }();
    // An empty path means the locale could not be made, and the caller skips on it.
    return made ? folder.path() : QString();
}

// Environment variables set or unset for as long as this lives; the messages' language follows
// them again when it goes.
class LocaleEnvironment {
public:
    // Each of the five variables is saved only if it is set, then unset, so a machine's LC_ALL,
    // LC_MESSAGES or LANGUAGE cannot override the LANG given here.
    LocaleEnvironment(const QByteArray& locpath, const QByteArray& lang)
    {
        for (const char* name : {"LOCPATH", "LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
            // Only variables that were set are recorded, so ones that started unset stay unset
            // when the destructor restores the rest.
            if (qEnvironmentVariableIsSet(name))
                saved_.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        qputenv("LOCPATH", locpath);
        qputenv("LANG", lang);
    }
    // The two variables this object set are cleared first, then the saved ones are put back.
    // Translations are installed again with no chosen language, so later tests follow the restored
    // environment.
    ~LocaleEnvironment()
    {
        for (const char* name : {"LOCPATH", "LANG"})
            qunsetenv(name);
        for (const auto& [name, value] : saved_)
            qputenv(name, value);
        InstallTranslations(std::nullopt);
    }
    // Copying is forbidden, so only one object restores the environment.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    // Names point at the string literals in the constructor's list, which outlive every instance.
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The folder tesslar-cop and the editor share is the one the editor has always kept its
    // versions in, Qt's, so that no one's kept originals are left behind.
    void versionsFolderIsWhereQtKeepsTheApplicationsData_data()
    {
        // An empty value unsets XDG_DATA_HOME, so Qt falls back to the home folder. The other row
        // adds a space and Cyrillic to the path.
        QTest::addColumn<QByteArray>("dataHome");
        QTest::newRow("XDG_DATA_HOME") << QByteArray("/srv/data home/Игры");
        QTest::newRow("home") << QByteArray();
    }
    void versionsFolderIsWhereQtKeepsTheApplicationsData()
    {
        QFETCH(QByteArray, dataHome);
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        const QString name = QCoreApplication::applicationName();
        // AppDataLocation includes the application name, so both paths are computed under the name
        // start-up gives. The old name is put back before comparing.
        QCoreApplication::setApplicationName(QStringLiteral("Tesslar"));  // as start-up names it
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
        const QString qt =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/versions");
        // Converting through UTF-8 lets the Cyrillic row compare as text.
        const QString ours = QString::fromStdString(Utf8FromPath(VersionsFolder()));
        QCoreApplication::setApplicationName(name);
        qputenv("XDG_DATA_HOME", saved);
        // The comparison comes after the name and XDG_DATA_HOME are restored, because a failing
        // QCOMPARE returns at once and would leave them changed.
        QCOMPARE(ours, qt);
    }

    void absentFileGivesEmptyText()
    {
        ConfigHome home;
        // No file has been written in this home yet, so reading must give empty text rather than
        // fail.
        QCOMPARE(IniSettingsStore().ReadDirName(), std::string());
    }

    void writtenValueReadsBackAndLandsInTheGivenSection_data()
    {
        // The rows carry what INI files or QSettings treat specially: commas (lists), backslashes,
        // quotes, a leading @, semicolons and hashes (comments), an equals sign, and spaces at
        // either end.
        QTest::addColumn<QString>("dir");
        QTest::newRow("plain") << "/home/me/games/racer";
        QTest::newRow("spaces and comma") << "/games/Racer 2, Gold";
        QTest::newRow("drive root with backslash") << "C:\\";
        QTest::newRow("backslashes") << "D:\\Games\\Racer";
        QTest::newRow("cyrillic") << "/игры/гонки";
        QTest::newRow("quote and semicolon") << "/a \"b\"; c=d";
        QTest::newRow("comma without space") << "/g/a,b";
        QTest::newRow("hash") << "/games/#1";
        QTest::newRow("UNC path") << "\\\\server\\games";
        QTest::newRow("leading and trailing spaces") << " /games/racer ";
        QTest::newRow("leading @") << "@Variant(x)";
        QTest::newRow("doubled @") << "@@home";
        QTest::newRow("equals sign") << "/games/a=b";
    }

    void writtenValueReadsBackAndLandsInTheGivenSection()
    {
        QFETCH(QString, dir);
        ConfigHome home;
        // Separate store objects write and read, so the value comes back from the file rather than
        // from memory.
        IniSettingsStore().WriteDirName(dir.toStdString());
        QCOMPARE(QString::fromStdString(IniSettingsStore().ReadDirName()), dir);

        const QString file = home.path() + QStringLiteral("/tesslar.ini");
        QCOMPARE(IniSettingsStore::FilePath(), file);
        // QSettings reads the file on its own, checking that DirGame is the only group and holds
        // the same text.
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.childGroups(), QStringList{"DirGame"});
        QCOMPARE(raw.value("DirGame/DirName").toString(), dir);
    }

    void handWrittenFileIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("dir");
        const auto row = [](const char* name, const char* content, const char* dir) {
            QTest::newRow(name) << QByteArray(content) << QString::fromUtf8(dir);
        };
        row("plain", "[DirGame]\nDirName=/opt/racer\n", "/opt/racer");
        row("unquoted comma", "[DirGame]\nDirName=/games/a, b\n", "/games/a, b");
        row("comma without space", "[DirGame]\nDirName=/g/a,b\n", "/g/a,b");
        // Unquoted backslashes stay literal, even where \t or \r could pass for escapes.
        row("Windows path", "[DirGame]\nDirName=C:\\Games\\Racer\n", "C:\\Games\\Racer");
        row("backslashes that look like escapes", "[DirGame]\nDirName=C:\\tools\\racer\n", "C:\\tools\\racer");
        row("Windows path in quotes", "[DirGame]\nDirName=\"D:\\Games\\Racer\"\n", "D:\\Games\\Racer");
        row("semicolon and hash", "[DirGame]\nDirName=/games/a;b #2\n", "/games/a;b #2");
        row("quoted, escapes as make run writes them", "[DirGame]\nDirName=\"/games/a, b; c \\\\ \\\"d\\\"\"\n",
            "/games/a, b; c \\ \"d\"");
        row("Windows line ends, spaces around =", "[DirGame]\r\nDirName = /opt/racer \r\n", "/opt/racer");
        // Section and key names match in any case, and a leading UTF-8 byte order mark is skipped.
        row("names in other case, byte order mark", "\xEF\xBB\xBF[dirgame]\ndirname=/opt/racer\n", "/opt/racer");
        // When a section repeats, the later DirName wins, and the one in [Other] is ignored.
        row("last of two", "[DirGame]\nDirName=/a\n[Other]\nDirName=/x\n[DirGame]\nDirName=/b\n", "/b");
        row("commented out", "[DirGame]\n;DirName=/a\n", "");
        row("other section only", "[Other]\nDirName=/x\n", "");
        row("empty file", "", "");
    }

    void handWrittenFileIsRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, dir);
        ConfigHome home;
        QFile file(home.path() + QStringLiteral("/tesslar.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Raw bytes are written, so the store's reader faces exactly this text and not anything
        // QSettings would produce.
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
            // A folder named tesslar.ini cannot be opened as a file.
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("tesslar.ini")));
        } else {
            QFile blocker(home.path() + QStringLiteral("/file"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // The configuration home is put below a regular file, so no folder can be made there.
            qputenv("XDG_CONFIG_HOME", (blocker.fileName() + QStringLiteral("/config")).toUtf8());
        }
        try {
            IniSettingsStore().WriteDirName("/games/racer");
            QFAIL("no error raised");
        } catch (const CommandError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unable to write to tesslar.ini"));
        }
        // After the failed write, reading still finds no value.
        QCOMPARE(IniSettingsStore().ReadDirName(), std::string());
    }

    void systemReasonFollowsTheUsersLanguage_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("chosen");  // --lang; empty for none
        QTest::addColumn<QString>("reason");  // the C library's for EISDIR
        const QString russian = QStringLiteral("Это каталог");
        const QString english = QStringLiteral("Is a directory");
        // An explicit --lang overrides the locale either way. English appears only when neither
        // the locale nor the choice is Russian.
        QTest::newRow("Russian locale") << QByteArray("ru_RU.UTF-8") << QString() << russian;
        QTest::newRow("Russian locale, --lang en") << QByteArray("ru_RU.UTF-8") << QStringLiteral("en") << english;
        QTest::newRow("other locale, --lang ru") << QByteArray("C.UTF-8") << QStringLiteral("ru") << russian;
        QTest::newRow("other locale") << QByteArray("C.UTF-8") << QString() << english;
    }

    void systemReasonFollowsTheUsersLanguage()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, chosen);
        QFETCH(QString, reason);
        // Without the C library's Russian catalogue the reason would be English in every row, so
        // the test skips.
        if (!QFile::exists(QStringLiteral("/usr/share/locale/ru/LC_MESSAGES/libc.mo")))
            QSKIP("the C library has no Russian messages here (Debian's libc-l10n)");
        const QString locales = RussianLocaleFolder();
        if (locales.isEmpty())
            QSKIP("localedef could not make ru_RU.UTF-8 (Debian's locales)");
        // The environment stays changed until the function returns, so the error below is raised
        // under it.
        const LocaleEnvironment environment(locales.toUtf8(), lang);
        // An empty choice becomes nullopt, so the language follows the locale.
        InstallTranslations(chosen.isEmpty() ? std::nullopt : std::optional(chosen.toStdString()));

        ConfigHome home;
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("tesslar.ini")));
        try {
            IniSettingsStore().WriteDirName("/games/racer");
            QFAIL("no error raised");
        } catch (const CommandError& error) {
            const QString details = QString::fromStdString(error.details());
            // Only the ending is checked, so whatever comes before the system reason may vary. On
            // failure, the full details are printed.
            QVERIFY2(details.endsWith(QStringLiteral(": ") + reason), qPrintable(details));
        }
    }
};

// QCoreApplication is enough here, and it supplies the application name the versions test relies
// on.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
