#pragma once

#include <QComboBox>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "IniSettingsStore.h"
#include "TrackState.h"
#include "Unit1.h"


// A game folder with cop files written by core's own writer.
class GameFolder {
public:
    GameFolder();
    QString path() const { return dir_.path(); }
    std::string trackPath(int index) const;
    // slot -> kind, each cop at its slot's nominal position plus shift.
    void writeTrack(int index, const std::map<std::size_t, std::size_t>& kinds, int shift = 0) const;
    // What a fresh load of the file gives, through core's reader.
    tesslar::TrackState readTrack(int index) const;
    bool hasFile(int index) const;

private:
    QTemporaryDir dir_;
};

// XDG_CONFIG_HOME pointed at a fresh folder for as long as this lives.
class ConfigHome {
public:
    ConfigHome();
    ~ConfigHome();
    QString path() const { return dir_.path(); }
    void setDirName(const QString& gameDir) const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// The main window as start-up makes it, shown and active.
class Editor {
public:
    Editor();
    ~Editor();
    TFormTesslar& form() { return *form_; }
    template <typename T>
    T* find(const char* name) const;

    void chooseTrack(int index);          // from the list's drop-down, as a user picks it
    void selectSlot(int index);           // a click on the tree's child node
    void doubleClickSlot(int index);
    void click(const char* buttonName);
    void keys(QKeySequence sequence);     // a shortcut typed in the window
    QString slotText(int index) const;
    int slotPicture(int index) const;
    QStringList infoLines() const;
    QString statusText() const;

    tesslar::TrackState state;

private:
    tesslar::IniSettingsStore settings_;
    std::unique_ptr<TFormTesslar> form_;
};

// Modal windows block the test in exec(); these act on the next one from a timer.
// The action runs once a modal widget other than `after` is up; false if none came.
using ModalAction = std::function<void(QWidget*)>;
void whenModal(ModalAction action, QWidget* after = nullptr);
// The action runs once the target is the active modal window.
void whenActive(QWidget* target, ModalAction action);
// Picks an item from a combo box's drop-down list with the keyboard.
void chooseItem(QComboBox* list, int index);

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
