/*
 * Drives the main window under QtTest. TestGame writes cop files into a temporary game folder and
 * reads them back through the core reader. The EnvFolder subclasses point an environment variable
 * at a temporary folder for as long as they live. Editor builds the window on a given settings
 * file and finds its widgets by object name to click, type into and read. WindowTest::startEditor
 * writes the settings file naming the game folder before the Editor exists. ModalPoll runs its
 * step from a single-shot timer restarted at each tick, so modal windows that block exec() are
 * answered, or failed and closed.
 */
#include "UiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <chrono>

#include "CopFile.h"
#include "NativeFile.h"
#include "Pictures.h"
#include "TrackCatalogue.h"
#include "TrackListBox.h"
#include "Unit1.h"

using namespace tesslar;

TestGame::TestGame() : dir_(folder_.MakeGame("game"))
{
}

QString TestGame::path() const
{
    return QString::fromStdString(dir_);
}

std::string TestGame::trackPath(int index) const
{
    return TrackFilePath(dir_, TrackCatalogue[static_cast<std::size_t>(index)]);
}

void TestGame::writeTrack(int index, const std::map<std::size_t, std::size_t>& kinds, int shift) const
{
    std::vector<test::Cop> cops;
    for (const auto& [slot, kind] : kinds)
        cops.push_back({static_cast<std::int32_t>(slot + 1) * SlotStep + shift, kind});
    folder_.WriteCops(dir_, std::string(TrackCatalogue[static_cast<std::size_t>(index)].fileName), cops);
}

TrackState TestGame::readTrack(int index) const
{
    const auto loaded = ReadTrackFile(NewTrack(TrackCatalogue[static_cast<std::size_t>(index)], trackPath(index)));
    // QVERIFY returns from the function it sits in, so the lambda keeps that return out of this
    // value-returning method; on failure an empty TrackState is returned.
    [&] { QVERIFY(loaded); }();
    return loaded ? loaded->state : TrackState{};
}

bool TestGame::hasFile(int index) const
{
    return QFile::exists(QString::fromStdString(trackPath(index)));
}

EnvFolder::EnvFolder(const char* variable) : variable_(variable)
{
    // The earlier value is kept so the destructor restores it; a variable that was unset is unset
    // again rather than left empty.
    if (qEnvironmentVariableIsSet(variable))
        previous_ = qgetenv(variable);
    qputenv(variable, dir_.path().toUtf8());
}

EnvFolder::~EnvFolder()
{
    if (previous_)
        qputenv(variable_, *previous_);
    else
        qunsetenv(variable_);
}

QString EnvFolder::mkpath(const QString& below) const
{
    const QString path = dir_.path() + QLatin1Char('/') + below;
    [&] { QVERIFY2(QDir().mkpath(path), qPrintable(path)); }();
    return path;
}

void ConfigHome::setDirName(const QString& gameDir) const
{
    // Written by hand, in the form the Makefile writes for the demo: a quoted string with
    // backslashes and double quotes escaped, so commas and semicolons stay in the value.
    QString value = gameDir;
    // Backslashes are doubled before quotes are escaped; the other order would double the
    // backslash added for each quote. C:\a"b becomes C:\\a\"b.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    QFile ini(settingsFile());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[DirGame]\nDirName=\"" + value.toUtf8() + "\"\n");
}

Editor::Editor(const ConfigHome& config) : settings_(config.settingsFile())
{
    form_ = std::make_unique<TFormTesslar>(document, settings_, versionsFolder());
    form_->show();
    form_->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(form_.get())); }();
}

Editor::~Editor() = default;

void Editor::chooseTrack(int index)
{
    chooseItem(find<QComboBox>("ComboBox1"), index);
}

void WindowTest::startEditor()
{
    game_ = std::make_unique<TestGame>();
    config_ = std::make_unique<ConfigHome>();
    config_->setDirName(game_->path());
    editor_ = std::make_unique<Editor>(*config_);
}

void WindowTest::stopEditor()
{
    // Torn down in reverse order of creation, so the window goes while its settings file and game
    // folder still exist.
    editor_.reset();
    config_.reset();
    game_.reset();
}

int Editor::listIndex() const
{
    // The same widget that chooseTrack drives as a QComboBox, found here as a TrackListBox for its
    // selected index.
    return find<TrackListBox>("ComboBox1")->SelectedIndex();
}

bool Editor::treeIsEmpty() const
{
    return find<QTreeWidget>("TreeView1")->topLevelItemCount() == 0;
}

std::filesystem::path Editor::versionsFolder() const
{
    return tesslar::PathFromUtf8((dataHome.path() + QStringLiteral("/versions")).toStdString());
}

bool Editor::treeHasFocus() const
{
    return find<QTreeWidget>("TreeView1")->hasFocus();
}

void chooseItem(QComboBox* list, int index)
{
    // The item is picked in the open popup and confirmed with Return, so the choice goes through
    // the list's own activation path, as a user's does.
    list->showPopup();
    QAbstractItemView* popup = list->view();
    [&] { QVERIFY(QTest::qWaitFor([&] { return popup->isVisible(); })); }();
    popup->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(popup, Qt::Key_Return);
}

static QTreeWidgetItem* slotItem(const QTreeWidget* tree, int index)
{
    // Slots are the children of the first top-level node; with no root, null comes back, and
    // callers read that as no slot: an empty text, a picture of -1, a failed QVERIFY.
    QTreeWidgetItem* root = tree->topLevelItem(0);
    return root ? root->child(index) : nullptr;
}

void Editor::selectSlot(int index)
{
    auto* tree = find<QTreeWidget>("TreeView1");
    QTreeWidgetItem* item = slotItem(tree, index);
    QVERIFY(item);
    tree->scrollToItem(item);
    // scrollToItem comes first so the row's rectangle is inside the viewport when its centre is
    // clicked.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void Editor::doubleClickSlot(int index, SlotSpot spot)
{
    auto* tree = find<QTreeWidget>("TreeView1");
    QTreeWidgetItem* item = slotItem(tree, index);
    QVERIFY(item);
    tree->scrollToItem(item);
    const QRect row = tree->visualItemRect(item);
    const int picture = tree->iconSize().width();
    // The text follows the picture after the style's small margins.
    const int text = row.left() + picture + 8 + tree->fontMetrics().horizontalAdvance(item->text(0)) / 2;
    // Middle, and any other value, clicks the centre of the row.
    const int x = spot == SlotSpot::Picture    ? row.left() + picture / 2
                  : spot == SlotSpot::Position ? text
                  : spot == SlotSpot::RowEnd   ? row.right() - 4
                                               : row.center().x();
    // What the platform delivers for a double-click: QTest's mouseDClick alone sends only the second event.
    const QPoint at(x, row.center().y());
    // Press and release, then press as a double-click, then the final release.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
}

void Editor::click(const char* buttonName)
{
    auto* button = find<QAbstractButton>(buttonName);
    QVERIFY2(button, buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

void Editor::keys(QKeySequence sequence)
{
    // As a window manager does when a dialog closes: the offscreen platform leaves no window active.
    if (!form_->isActiveWindow()) {
        form_->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(form_.get())); }();
    }
    // Keys go to the focused widget, or to the window itself when nothing has focus.
    QWidget* target = QApplication::focusWidget();
    QTest::keySequence(target ? target : form_.get(), sequence);
}

QString Editor::slotText(int index) const
{
    const QTreeWidgetItem* item = slotItem(find<QTreeWidget>("TreeView1"), index);
    return item ? item->text(0) : QString();
}

int Editor::slotCount() const
{
    const QTreeWidgetItem* root = find<QTreeWidget>("TreeView1")->topLevelItem(0);
    return root ? root->childCount() : 0;
}

int Editor::slotPicture(int index) const
{
    const QTreeWidgetItem* item = slotItem(find<QTreeWidget>("TreeView1"), index);
    return item ? item->data(0, ImageIndexRole).toInt() : -1;
}

QStringList Editor::infoLines() const
{
    return find<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
}

QString Editor::caption() const
{
    // The title comes from the native window, which may not exist yet; then the caption is empty.
    return form_->windowHandle() ? form_->windowHandle()->title() : QString();
}

QString Editor::statusText() const
{
    return find<QLabel>("StatusGameFolder")->text();
}

bool shownWhole(const QWidget* control)
{
    if (!control->isVisible())
        return false;
    // Each widget's geometry must lie inside its parent's rectangle, all the way up: a 100-wide
    // child at x 50 in a 120-wide parent fails.
    for (const QWidget* inner = control; inner->parentWidget(); inner = inner->parentWidget()) {
        if (!inner->parentWidget()->rect().contains(inner->geometry()))
            return false;
    }
    return true;
}

namespace {

// Used both for the whole poll and, afresh, for each modal window seen.
constexpr std::chrono::seconds ModalDeadline(10);

QWidget* activeModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A modal widget that is not visible counts as none.
    return modal && modal->isVisible() ? modal : nullptr;
}

// Closes the modal windows from the top down, so every exec() under them returns.
void closeModals()
{
    // At most eight passes; it stops as soon as no modal widget is left. A dialog is rejected so
    // its exec() returns.
    for (int i = 0; i < 8; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

QString described(const QWidget* modal)
{
    const auto* box = qobject_cast<const QMessageBox*>(modal);
    // Gives e.g. QMessageBox "text": a message box's text, or any other window's title.
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(modal->metaObject()->className()), box ? box->text() : modal->windowTitle());
}

}  // namespace

ModalPoll::ModalPoll(Step step, bool mustFinish, std::source_location where)
    : step_(std::move(step)), mustFinish_(mustFinish), where_(where), deadline_(ModalDeadline)
{
    // Started again at the top of each tick: a timer never fires while its own slot runs, so a
    // modal window opened by the step itself (a file dialog's warning from accept()) would
    // otherwise be watched by nobody.
    timer_.setSingleShot(true);
    // Ten milliseconds between ticks.
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

ModalPoll::~ModalPoll()
{
    timer_.stop();
    // No further failure is reported when the step already failed or the test failed, so one fault
    // gives one message.
    if (mustFinish_ && !finished_ && !failed_ && !QTest::currentTestFailed())
        fail(QStringLiteral("the modal window it waited for never came"));
}

void ModalPoll::tick()
{
    timer_.start();
    // stepping_ stops re-entry: while a step waits in the exec() of a window it opened, the event
    // loop ticks again, and those ticks only watch the modal windows.
    if (!finished_ && !failed_ && !stepping_) {
        stepping_ = true;
        finished_ = step_(activeModal());
        stepping_ = false;
    }
    // The step's work done or not, a modal window that stays up is one nobody will answer.
    QWidget* modal = activeModal();
    // The per-window deadline starts over whenever the active modal window changes, so each window
    // gets its own ten seconds; QPointer turns null once the old window is deleted.
    if (modal != modal_) {
        modal_ = modal;
        modalDeadline_ = QDeadlineTimer(ModalDeadline);
    }
    // A stuck modal window is failed and closed first; the overall deadline is checked only when
    // no window is stuck.
    if (modal && modalDeadline_.hasExpired()) {
        fail(QStringLiteral("a modal window was still open at the deadline: ") + described(modal));
        closeModals();
    } else if (mustFinish_ && !finished_ && !failed_ && !stepping_ && deadline_.hasExpired()) {
        fail(QStringLiteral("nothing to act on before the deadline"));
    }
}

void ModalPoll::fail(const QString& why)
{
    failed_ = true;
    // Reported at the place where the poll was made, not here.
    QTest::qFail(qPrintable(why), where_.file_name(), static_cast<int>(where_.line()));
}

ModalPoll whenActive(QWidget* target, ModalAction action, std::source_location where)
{
    return ModalPoll(
        [target, action = std::move(action)](QWidget* modal) {
            // False keeps the poll trying; after the one true, finished_ stops any further step,
            // so the action runs once.
            if (modal != target)
                return false;
            action(modal);
            return true;
        },
        true, where);
}

std::vector<SeenBox> answerBoxes(const std::function<void()>& body, int button)
{
    std::vector<SeenBox> seen;
    // mustFinish is false, so the poll ends quietly with this function; seen is declared first and
    // outlives it.
    const ModalPoll poll(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A modal window that is not a message box is left to the deadline.
            if (!box)
                return false;
            seen.push_back({box->windowTitle(), box->text(), box->icon()});
            // The int is taken as a QMessageBox standard button; a box without that button is
            // rejected instead.
            QAbstractButton* answer = box->button(static_cast<QMessageBox::StandardButton>(button));
            if (answer)
                answer->click();
            else
                box->reject();
            return false;  // every box until the body returns
        },
        false);
    body();
    return seen;
}
