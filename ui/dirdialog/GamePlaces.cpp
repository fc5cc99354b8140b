/*
 * Lists the existing folders below a home folder where a Windows game is likely installed on
 * Linux. Finder visits fixed places in a set order: home, the default Wine drive, each Steam root
 * with its own library and the libraries its libraryfolders.vdf names (each with its Proton
 * prefixes), ~/Games, and the prefix folders of Lutris, Bottles and PlayOnLinux. Every candidate
 * passes through add, which keeps only folders and drops any whose canonical path was already
 * kept, so the first place to reach a folder decides its kind.
 */
#include "GamePlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace tesslar {

namespace {

// Steam's folder, as installed from the distribution, through its links, and from Flathub.
constexpr const char* SteamRoots[] = {
    ".local/share/Steam",
    ".steam/steam",
    ".steam/root",
    ".var/app/com.valvesoftware.Steam/.local/share/Steam",
    ".var/app/com.valvesoftware.Steam/data/Steam",
};

// Folders whose every subfolder is a Wine prefix with its own drive_c.
constexpr struct {
    GamePlaceKind kind;
    const char* path;
} PrefixFolders[] = {
    {GamePlaceKind::Lutris, "Games"},
    {GamePlaceKind::Bottles, ".local/share/bottles/bottles"},
    {GamePlaceKind::Bottles, ".var/app/com.usebottles.bottles/data/bottles/bottles"},
    {GamePlaceKind::PlayOnLinux, ".PlayOnLinux/wineprefix"},
};

// The libraries Steam keeps beyond its own folder, often on other disks: the "path" values of
// its libraryfolders.vdf.
QStringList SteamLibraries(const QString& steamRoot)
{
    // A missing or unreadable list adds no libraries.
    QFile list(steamRoot + QStringLiteral("/steamapps/libraryfolders.vdf"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Takes the quoted value of a line holding only a "path" key, such as "path"
    // "/mnt/disk/SteamLibrary"; the value may hold backslash escapes, and `escaped` drops the
    // backslash before each escaped character, so C:\\Games becomes C:\Games.
    static const QRegularExpression pathLine(QStringLiteral(R"re(^\s*"path"\s+"((?:[^"\\]|\\.)*)"\s*$)re"));
    static const QRegularExpression escaped(QStringLiteral(R"(\\(.))"));
    QStringList libraries;
    while (!list.atEnd()) {
        const QRegularExpressionMatch match = pathLine.match(QString::fromUtf8(list.readLine()));
        if (match.hasMatch())
            libraries << match.captured(1).replace(escaped, QStringLiteral("\\1"));
    }
    return libraries;
}

class Finder {
public:
    explicit Finder(const QString& home) : home_(home) {}

    std::vector<GamePlace> find()
    {
        add(GamePlaceKind::Home, home_);
        // The order of these calls is the order of the result and decides which kind a shared
        // folder keeps.
        add(GamePlaceKind::Wine, below(".wine/drive_c"));
        for (const char* root : SteamRoots) {
            const QString steam = below(root);
            // Several roots are often links to one folder; add drops the repeated libraries.
            if (!QFileInfo(steam).isDir())
                continue;
            addSteamLibrary(steam);
            for (const QString& library : SteamLibraries(steam))
                addSteamLibrary(library);
        }
        // Lutris installs into ~/Games, one prefix a game.
        add(GamePlaceKind::Lutris, below("Games"));
        for (const auto& folder : PrefixFolders)
            addPrefixes(folder.kind, below(folder.path), QStringLiteral("drive_c"));
        return places_;
    }

private:
    QString below(const char* path) const { return home_ + QLatin1Char('/') + QLatin1String(path); }

    void addSteamLibrary(const QString& library)
    {
        add(GamePlaceKind::Steam, library + QStringLiteral("/steamapps/common"));
        // Proton gives each game a prefix of its own, named by the game's number.
        addPrefixes(GamePlaceKind::Proton, library + QStringLiteral("/steamapps/compatdata"),
                    QStringLiteral("pfx/drive_c"));
    }

    void addPrefixes(GamePlaceKind kind, const QString& folder, const QString& driveC)
    {
        // Hidden prefixes are listed too, sorted by name so that the result does not depend on the
        // order on disk.
        const QStringList prefixes =
            QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& prefix : prefixes)
            add(kind, folder + QLatin1Char('/') + prefix + QLatin1Char('/') + driveC);
    }

    void add(GamePlaceKind kind, const QString& path)
    {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        // A missing path fails isDir before its empty canonical path could be remembered; a kept
        // place stores the path as reached, cleaned, not the canonical one.
        if (!info.isDir() || seen_.contains(canonical))
            return;
        seen_.insert(canonical);
        places_.push_back({kind, QDir::cleanPath(path)});
    }

    QString home_;
    QSet<QString> seen_;
    std::vector<GamePlace> places_;
};

}  // namespace

std::vector<GamePlace> FindGamePlaces(const QString& home)
{
    // Cleaning drops a trailing '/', so below() never joins with a doubled separator.
    return Finder(QDir::cleanPath(home)).find();
}

}  // namespace tesslar
