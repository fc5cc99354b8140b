#pragma once

#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "IniSettingsStore.h"
#include "TrackDocument.h"
#include "TrackState.h"
#include "Unit1.h"

// A game folder whose cop files are written byte by byte, not by the writer under test.
class TestGame {
public:
    TestGame();
    QString path() const;
    std::string trackPath(int index) const;
    // slot -> kind, each cop at its slot's nominal position plus shift.
    void writeTrack(int index, const std::map<std::size_t, std::size_t>& kinds, int shift = 0) const;
    // What a fresh load of the file gives, through core's reader.
    tesslar::TrackState readTrack(int index) const;
    bool hasFile(int index) const;

private:
    tesslar::test::GameFolder folder_;
    std::string dir_;
};

// An environment variable pointed at a fresh folder for as long as this lives.
class EnvFolder {
public:
    explicit EnvFolder(const char* variable);
    ~EnvFolder();
    EnvFolder(const EnvFolder&) = delete;
    EnvFolder& operator=(const EnvFolder&) = delete;
    QString path() const { return dir_.path(); }
    // Makes the folders of a relative path below this one; gives the full path.
    QString mkpath(const QString& below) const;

private:
    const char* variable_;
    std::optional<QByteArray> previous_;
    QTemporaryDir dir_;
};

// XDG_CONFIG_HOME, where the settings file lives.
class ConfigHome : public EnvFolder {
public:
    ConfigHome() : EnvFolder("XDG_CONFIG_HOME") {}
    QString settingsFile() const { return path() + QStringLiteral("/tesslar.ini"); }
    void setDirName(const QString& gameDir) const;
};

// XDG_DATA_HOME, where the copies of replaced cop files are kept.
class DataHome : public EnvFolder {
public:
    DataHome() : EnvFolder("XDG_DATA_HOME") {}
};

// HOME, below which the games' usual places are looked for.
class FakeHome : public EnvFolder {
public:
    FakeHome() : EnvFolder("HOME") {}
};

// Modal windows block the test in exec(); a ModalPoll acts on them from a timer meanwhile.
// Every few milliseconds `step` gets the active modal window (null when none is up) and returns
// true once its work is done. The poll keeps watching for as long as it lives, also while its own
// step runs: a modal window up past the deadline, whether the step left it open, opened it or
// never expected it, fails the test and the modal windows are closed, so exec() returns instead
// of hanging until the suite's timeout. So does a poll that must finish and has not.
class ModalPoll {
public:
    using Step = std::function<bool(QWidget* modal)>;
    // mustFinish: also fail when the poll ends without the step having finished.
    ModalPoll(Step step, bool mustFinish, std::source_location where = std::source_location::current());
    ~ModalPoll();
    ModalPoll(const ModalPoll&) = delete;
    ModalPoll& operator=(const ModalPoll&) = delete;

private:
    void tick();
    void fail(const QString& why);

    Step step_;
    bool mustFinish_;
    std::source_location where_;
    QDeadlineTimer deadline_;
    QPointer<QWidget> modal_;  // the modal window up at the last tick, and since when
    QDeadlineTimer modalDeadline_;
    QTimer timer_;
    bool stepping_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

// Where on a slot's row in the tree a click lands.
enum class SlotSpot { Middle, Picture, Position, RowEnd };

// The main window as start-up makes it, shown and active, on the settings file in config and with
// its copies kept below dataHome: given to it, not found through the environment, so that the
// platforms whose folders no variable moves (Windows) keep each test to its own.
class Editor {
public:
    explicit Editor(const ConfigHome& config);
    ~Editor();
    TFormTesslar& form() { return *form_; }
    template <typename T>
    T* find(const char* name) const;

    void chooseTrack(int index);  // from the list's drop-down, as a user picks it
    void selectSlot(int index);   // a click on the tree's child node
    void doubleClickSlot(int index, SlotSpot spot = SlotSpot::Middle);
    void click(const char* buttonName);
    void keys(QKeySequence sequence);  // a shortcut typed in the window
    QString slotText(int index) const;
    int slotCount() const;
    int slotPicture(int index) const;
    QStringList infoLines() const;
    QString statusText() const;
    QString caption() const;  // as the window manager shows it, with the modified marker
    int listIndex() const;    // the track list's selected index, -1 while typed over
    bool treeIsEmpty() const;
    bool treeHasFocus() const;
    std::filesystem::path versionsFolder() const;

    tesslar::TrackDocument document;
    DataHome dataHome;  // made before the window, which keeps its copies there

private:
    tesslar::IniSettingsStore settings_;
    std::unique_ptr<TFormTesslar> form_;
    // A question or message that no poll of the test answers fails the test instead of hanging it.
    ModalPoll unanswered_{[](QWidget*) { return false; }, false};
};

// A QtTest class that drives the main window: a game folder of the test's own, a settings file
// naming it, and the window on them, made afresh for each test function. The cop files can be
// written once the window is up: nothing is read before a track is chosen.
class WindowTest : public QObject {
protected:
    void startEditor();
    void stopEditor();

    std::unique_ptr<TestGame> game_;
    std::unique_ptr<ConfigHome> config_;
    std::unique_ptr<Editor> editor_;
};

// The action runs once, when the target is the active modal window. The target must come
// before the returned poll ends.
using ModalAction = std::function<void(QWidget*)>;
[[nodiscard]] ModalPoll whenActive(QWidget* target, ModalAction action,
                                   std::source_location where = std::source_location::current());
// Picks an item from a combo box's drop-down list with the keyboard.
void chooseItem(QComboBox* list, int index);

// Visible, and not cut off by the edge of any widget it lies in.
bool shownWhole(const QWidget* control);

// A message box as the user saw it.
struct SeenBox {
    QString title;
    QString text;
    int icon;  // QMessageBox::Icon
};
// Runs body and answers every message box that opens meanwhile with the given button.
std::vector<SeenBox> answerBoxes(const std::function<void()>& body, int button);

template <typename T>
T* Editor::find(const char* name) const
{
    return form_->findChild<T*>(QString::fromLatin1(name));
}
