/*
 * Builds and places the main window: a menu bar, two top tool bars, a status line, and a central
 * area where a fixed-width slot tree and absolutely placed command and information panels sit
 * above a track strip. The constructor's order matters: the menu's clipboard actions exist before
 * the tree and the strip take them, panel1_ exists before the panels placed on it, and the tab
 * chain, minimum size and screen placement are worked out only once every widget is in place. The
 * window filters events of the track list, the dedication label, the tree, the tree's viewport and
 * the strip. A FileWatch on the document reports changes both to the window and to the status
 * line.
 */
#include "Unit1.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "FileWatch.h"
#include "InformationPanel.h"
#include "KindCounts.h"
#include "Pictures.h"
#include "ScreenFit.h"
#include "SlotTree.h"
#include "StatusLine.h"
#include "StripArea.h"
#include "Styling.h"
#include "TrackCatalogue.h"
#include "TrackListBox.h"
#include "TrackStrip.h"
#include "UiTexts.h"
#include "Unit2.h"

using namespace tesslar;

namespace {

// One row of the tables from which createCommandPanel makes its buttons; place is a geometry
// within Panel2.
struct ButtonRow {
    const char* name;
    const char* caption;
    QRect place;
    QColor colour;  // invalid: the style's own
    const char* picture;
    bool bold;
    // Connected to the button's clicked signal.
    void (TFormTesslar::*click)();
    QString tip;
    bool edits;  // changes the track: disabled while the read-only track is shown
};

}  // namespace

// Members are built in the order the class declares them, not in this list's order; gameDir_ and
// versions_ are handed to commands_, so both must be declared before it.
TFormTesslar::TFormTesslar(TrackDocument& document, SettingsStore& settings,
                           const std::filesystem::path& versionsFolder, QWidget* parent)
    : QMainWindow(parent), document_(document), versions_(versionsFolder),
      gameDir_(document, gameDirState_, *this, settings), commands_(document, gameDir_, *this, versions_)
{
    setObjectName(QStringLiteral("FormTesslar"));
    setWindowTitle(uitexts::MainCaption());
    setWindowIcon(Picture(QStringLiteral("app.svg")));
    // The window's fonts are 11 pixels high; the information panel's four lines fit only so.
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    // createMenu runs first because the cut1_, copy1_ and paste1_ actions made there are added to
    // the tree and the strip below; createStatusBar runs before the FileWatch that is connected to
    // statusBar1_.
    createMenu();
    createToolBar();
    createStatusBar();
    setCentralWidget(new QWidget(this));
    auto* panel1 = new QFrame(centralWidget());
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // panel1_ must be set before the slot tree and the command and information panels, which all
    // take it as parent, and before createTrackStrip puts it in the central layout.
    panel1_ = panel1;
    createSlotTree();
    createCommandPanel();
    createInformationPanel();
    createTrackStrip();
    // The slots' clipboard keys belong to the slots; the information panel and the track list's
    // field copy and paste their own text.
    for (QAction* action : {cut1_, copy1_, paste1_}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        // Each action is added to both the tree and the strip, so the clipboard keys work in
        // whichever of the two has the focus.
        treeView1_->addAction(action);
        trackStrip1_->addAction(action);
    }
    // These three run only now: they read the finished widgets, and placeOnScreen needs
    // stripArea_'s size hint.
    setTabChain();
    setMinimumPanelSize();
    placeOnScreen();
    treeView1_->setFocus();

    fileWatch_ = new FileWatch(document_, this);
    // Connections to one signal are called in the order they were made, so FileMayHaveChanged runs
    // before the status line's ShowDiskState.
    connect(fileWatch_, &FileWatch::Changed, this, &TFormTesslar::FileMayHaveChanged);
    connect(fileWatch_, &FileWatch::Changed, statusBar1_, &StatusLine::ShowDiskState);
    observing_ = document_.Observe(*this);
    // Called once here, before any change is reported, so the window starts in line with the
    // document as it stands.
    EditStateChanged();
    FormCreate();
}

TFormTesslar::~TFormTesslar()
{
    // A widget that loses the focus (the track list's field, an open position field) calls back
    // into the window: it loses it now, while the window is whole, not as the widgets go.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

TFormSetDir* TFormTesslar::FormSetDir()
{
    return madeOnFirstUse(formSetDir_);
}

void TFormTesslar::createMenu()
{
    auto* mainMenu1 = new QMenuBar(this);
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(mainMenu1);

    // Makes an action with its object name, caption, shortcuts and handler, and returns it, so the
    // caller can keep the ones it must enable or relabel later.
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& keys,
                                void (TFormTesslar::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    // The tr captions keep their leading and trailing spaces; "&" marks the mnemonic letter.
    QMenu* file1 = mainMenu1->addMenu(tr(" &File "));
    file1->setObjectName(QStringLiteral("File1"));
    addItem(file1, "SetDir1", tr(" Set&Dir"), {QKeySequence(Qt::CTRL | Qt::Key_D)}, &TFormTesslar::SetDir1Click);
    file1->addSeparator()->setObjectName(QStringLiteral("N2"));
    addItem(file1, "Reset1", tr(" &Reset"), {QKeySequence(Qt::CTRL | Qt::Key_R)}, &TFormTesslar::Reset1Click);
    save1_ = addItem(file1, "Save1", tr(" &Save "), {QKeySequence(Qt::CTRL | Qt::Key_S)}, &TFormTesslar::Save1Click);
    // Labels of controls stay English in every language, as the given ones are.
    saveCopyAs1_ = addItem(file1, "SaveCopyAs1", QStringLiteral(" Save &Copy As…"),
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TFormTesslar::SaveCopyAs1Click);
    loadFromFile1_ = addItem(file1, "LoadFromFile1", QStringLiteral(" &Load From File…"),
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, &TFormTesslar::LoadFromFile1Click);
    versions1_ = addItem(file1, "Versions1", QStringLiteral(" &Versions…"), {QKeySequence(Qt::CTRL | Qt::Key_H)},
                         &TFormTesslar::Versions1Click);
    file1->addSeparator()->setObjectName(QStringLiteral("N1"));
    addItem(file1, "Exit1", tr(" &Exit"), {QKeySequence(Qt::CTRL | Qt::Key_X)}, &TFormTesslar::Exit1Click);

    QMenu* edit1 = mainMenu1->addMenu(uitexts::EditMenu());
    edit1->setObjectName(QStringLiteral("Edit1"));
    undo1_ = addItem(edit1, "Undo1", uitexts::UndoCaption({}), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                     &TFormTesslar::Undo1Click);
    // Both Ctrl+Y and Ctrl+Shift+Z trigger Redo.
    redo1_ = addItem(edit1, "Redo1", uitexts::RedoCaption({}),
                     {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                     &TFormTesslar::Redo1Click);
    // Undo and Redo start disabled, like the three clipboard items below.
    undo1_->setEnabled(false);
    redo1_->setEnabled(false);
    edit1->addSeparator()->setObjectName(QStringLiteral("N3"));
    // Ctrl+X stays File › Exit.
    cut1_ = addItem(edit1, "Cut1", QStringLiteral(" Cu&t"), {QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                    &TFormTesslar::Cut1Click);
    // Copy and Paste each take both a Ctrl binding and an Insert-key binding; Cut has only
    // Shift+Delete.
    copy1_ = addItem(edit1, "Copy1", QStringLiteral(" &Copy"),
                     {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                     &TFormTesslar::Copy1Click);
    paste1_ = addItem(edit1, "Paste1", QStringLiteral(" &Paste"),
                      {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                      &TFormTesslar::Paste1Click);
    for (QAction* action : {cut1_, copy1_, paste1_})
        action->setEnabled(false);

    QMenu* help1 = mainMenu1->addMenu(tr(" &Help"));
    help1->setObjectName(QStringLiteral("Help1"));
    addItem(help1, "About1", tr(" &About"), {}, &TFormTesslar::About1Click);
}

void TFormTesslar::createToolBar()
{
    auto* toolBar2 = new QToolBar(this);
    toolBar2->setObjectName(QStringLiteral("ToolBar2"));
    toolBar2->setWindowTitle(QStringLiteral("Tracks"));
    toolBar2->setMovable(true);
    toolBar2->setFloatable(true);
    // The bar can be dragged and floated, but it docks only in the top area.
    toolBar2->setAllowedAreas(Qt::TopToolBarArea);

    comboBox1_ = new TrackListBox(toolBar2);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->setFixedWidth(225);
    // Items are added in TrackCatalogue's order, so an item's index is the index of its entry in
    // TrackCatalogue.
    for (const TrackEntry& entry : TrackCatalogue)
        comboBox1_->addItem(QString::fromUtf8(entry.label.data(), static_cast<qsizetype>(entry.label.size())));
    // Index -1 leaves no item chosen, so the box stays blank until a track is set.
    comboBox1_->setCurrentIndex(-1);
    // The window's event filter sees the box's events, as it sees those of label2_ below.
    comboBox1_->installEventFilter(this);
    toolBar2->addWidget(comboBox1_);
    connect(comboBox1_, &TrackListBox::Changed, this, &TFormTesslar::ComboBox1Change);
    // An abandoned choice is handed to showDocumentTrack.
    connect(comboBox1_, &TrackListBox::Abandoned, this, &TFormTesslar::showDocumentTrack);
    addToolBar(Qt::TopToolBarArea, toolBar2);

    // The bar's second band; it stays in place while ToolBar2 is dragged about.
    auto* controlBar1 = new QToolBar(this);
    controlBar1->setObjectName(QStringLiteral("ControlBar1"));
    controlBar1->setMovable(false);
    label2_ = new QLabel(uitexts::Dedication(), controlBar1);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label2_->setContentsMargins(8, 0, 8, 0);
    label2_->installEventFilter(this);
    // A widget added to a QToolBar this way is shown or hidden through the returned action's
    // setVisible, so that action is kept in label2Band_.
    label2Band_ = controlBar1->addWidget(label2_);
    addToolBar(Qt::TopToolBarArea, controlBar1);
}

void TFormTesslar::createSlotTree()
{
    treeView1_ = new SlotTree(document_, panel1_);
    // With the tree 227 pixels wide, the command panel at x 237 keeps a 10-pixel gap beside it.
    treeView1_->setFixedWidth(227);
    // A double-click anywhere in the tree cycles the selected slot, not only on an item.
    treeView1_->viewport()->installEventFilter(this);
    // The kind and nudge keys act on the selected slot.
    treeView1_->installEventFilter(this);
    // The position field calls back with the slot's index and the typed text; the lambda passes
    // both to TreeView1PositionTyped and returns its answer.
    treeView1_->InstallPositionField(
        [this](std::size_t slot, const std::string& typed) { return TreeView1PositionTyped(slot, typed); });

    auto* layout = new QHBoxLayout(panel1_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(treeView1_);
    // The stretch keeps the tree at the left; the panels beside it are placed by geometry, not by
    // this layout.
    layout->addStretch();
}

void TFormTesslar::createCommandPanel()
{
    auto* panel2 = new QFrame(panel1_);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel2->setGeometry(237, 10, 225, 278);

    // The column at x 20 stacks heights of 38, 37, 37, 38, 37, 37 and 38, so the tops run 8, 46,
    // 83, 120, 158, 195 and 232 and the last button ends at 270, leaving 8 pixels below it in the
    // 278-high panel, as above the first. Each kind button's tip number matches its caption.
    const ButtonRow speedButtons[] = {
        {"SpeedButton4",
         "0",
         {20, 8, 52, 38},
         colours::Grey,
         "nocop.svg",
         false,
         &TFormTesslar::SpeedButton4Click,
         uitexts::RemoveTip(),
         true},
        {"SpeedButton1",
         "1",
         {20, 46, 52, 37},
         QColor(),
         "cop0.svg",
         false,
         &TFormTesslar::SpeedButton1Click,
         uitexts::KindTip(QT_TRANSLATE_NOOP("UiTexts", "black-and-white"), 1),
         true},
        {"SpeedButton2",
         "2",
         {20, 83, 52, 37},
         colours::Blue,
         "cop1.svg",
         false,
         &TFormTesslar::SpeedButton2Click,
         uitexts::KindTip(QT_TRANSLATE_NOOP("UiTexts", "blue"), 2),
         true},
        {"SpeedButton3",
         "3",
         {20, 120, 52, 38},
         colours::Green,
         "cop2.svg",
         false,
         &TFormTesslar::SpeedButton3Click,
         uitexts::KindTip(QT_TRANSLATE_NOOP("UiTexts", "green"), 3),
         true},
        {"SpeedButton7",
         "4",
         {20, 158, 52, 37},
         colours::Teal,
         "cop3.svg",
         false,
         &TFormTesslar::SpeedButton7Click,
         uitexts::KindTip(QT_TRANSLATE_NOOP("UiTexts", "light-blue"), 4),
         true},
        {"SpeedButton5",
         "5",
         {20, 195, 52, 37},
         colours::Maroon,
         "cop4.svg",
         false,
         &TFormTesslar::SpeedButton5Click,
         uitexts::KindTip(QT_TRANSLATE_NOOP("UiTexts", "red"), 5),
         true},
        {"SpeedButton6",
         "6",
         {20, 232, 52, 38},
         colours::Yellow,
         "cop5.svg",
         false,
         &TFormTesslar::SpeedButton6Click,
         uitexts::KindTip(QT_TRANSLATE_NOOP("UiTexts", "yellow"), 6),
         true},
        {"SpeedButton9",
         "-",
         {112, 176, 52, 37},
         QColor(),
         "up.svg",
         true,
         &TFormTesslar::SpeedButton9Click,
         uitexts::NudgeDownTip(),
         false},
        {"SpeedButton8",
         "+",
         {112, 213, 52, 37},
         QColor(),
         "down.svg",
         true,
         &TFormTesslar::SpeedButton8Click,
         uitexts::NudgeUpTip(),
         false},
    };
    // Every speed button goes into slotButtons_; those whose row sets edits also go into
    // editButtons_ together with their tip.
    for (const ButtonRow& row : speedButtons) {
        auto* button = new QToolButton(panel2);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setText(QString::fromLatin1(row.caption));
        button->setIcon(Picture(QString::fromLatin1(row.picture)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        // Clicking leaves the keyboard focus where it was, and these buttons stay out of the tab
        // chain.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(row.place);
        SetCaptionColour(button, QPalette::ButtonText, row.colour);
        if (row.bold)
            SetBold(button);
        button->setToolTip(row.tip);
        if (row.edits)
            editButtons_.emplace_back(button, row.tip);
        slotButtons_.push_back(button);
        connect(button, &QToolButton::clicked, this, row.click);
    }

    // The captions are only marked here with QT_TR_NOOP and are translated by tr when each button
    // is made; "Exit  " keeps its two trailing spaces.
    const ButtonRow bitmapButtons[] = {
        {"BitBtnReset",
         QT_TR_NOOP("Reset"),
         {111, 26, 85, 37},
         colours::Navy,
         "reset.svg",
         true,
         &TFormTesslar::BitBtnResetClick,
         uitexts::ResetTip(),
         false},
        {"BitBtnSave",
         QT_TR_NOOP("Save"),
         {111, 72, 85, 37},
         colours::Green,
         "save.svg",
         true,
         &TFormTesslar::BitBtnSaveClick,
         uitexts::SaveTip(),
         true},
        {"BitBtnExit",
         QT_TR_NOOP("Exit  "),
         {111, 117, 85, 37},
         colours::Maroon,
         "exit.svg",
         true,
         &TFormTesslar::BitBtnExitClick,
         uitexts::ExitTip(),
         false},
    };
    for (const ButtonRow& row : bitmapButtons) {
        auto* button = new QPushButton(Picture(QString::fromLatin1(row.picture)), tr(row.caption), panel2);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setIconSize(QSize(32, 32));
        button->setGeometry(row.place);
        SetCaptionColour(button, QPalette::ButtonText, row.colour);
        // The bitmap buttons are always bold, whatever their row's bold says; of them, only
        // BitBtnSave is listed in editButtons_.
        SetBold(button);
        // Enter presses the focused button, as Space does.
        button->setAutoDefault(true);
        button->setToolTip(row.tip);
        if (row.edits)
            editButtons_.emplace_back(button, row.tip);
        connect(button, &QPushButton::clicked, this, row.click);
    }
}

void TFormTesslar::createInformationPanel()
{
    auto* label1 = new QLabel(tr("Informations:"), panel1_);
    label1->setObjectName(QStringLiteral("Label1"));
    SetCaptionColour(label1, QPalette::WindowText, colours::Grey);
    label1->move(243, 290);
    label1->adjustSize();

    memo1_ = new InformationPanel(document_, panel1_);
    // expandedTo takes the larger width and the larger height: if whole lines need 180 by 72, the
    // panel becomes 194 by 72.
    memo1_->setGeometry(QRect(QPoint(241, 305), QSize(194, 66).expandedTo(memo1_->WholeLinesSize())));
}

// Under the given controls, across the window: it takes a share of the height the window gains,
// up to two rows of the tree's pictures; the panel above takes the rest.
void TFormTesslar::createTrackStrip()
{
    trackStrip1_ = new TrackStrip(document_, centralWidget());
    // The counts view is made over the same document and handed to StripArea together with the
    // strip.
    stripArea_ = new StripArea(trackStrip1_, new KindCounts(document_, centralWidget()), centralWidget());
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // panel1_ gets stretch factor 1 and stripArea_ the default 0.
    layout->addWidget(panel1_, 1);
    layout->addWidget(stripArea_);
    // The tree's keys act on the strip's selection too.
    trackStrip1_->installEventFilter(this);
    // The strip's double-click goes to the tree's double-click handler, so both act alike.
    connect(trackStrip1_, &TrackStrip::DoubleClicked, this, &TFormTesslar::TreeView1DblClick);
    connect(trackStrip1_, &TrackStrip::DragStarted, this, &TFormTesslar::TrackStrip1DragStarted);
    connect(trackStrip1_, &TrackStrip::Dragged, this, &TFormTesslar::TrackStrip1Dragged);
    connect(trackStrip1_, &TrackStrip::DragEnded, this, &TFormTesslar::TrackStrip1DragEnded);
}

void TFormTesslar::createStatusBar()
{
    // The status line shares gameDirState_ with gameDir_.
    statusBar1_ = new StatusLine(document_, gameDirState_, this);
    setStatusBar(statusBar1_);
}

// Made smaller, the window would cut off the command panel or the information panel.
void TFormTesslar::setMinimumPanelSize()
{
    constexpr int gap = 10;  // as the command panel keeps from the panel's top
    QRect used;
    // Unites the geometries of panel1_'s direct children except the tree; uniting with the empty
    // starting QRect gives the other rectangle. Panel2 at 237,10 sized 225 by 278 ends at right
    // 461, and the information panel at 241,305 sized 194 by 66 ends at bottom 370.
    for (const QWidget* child : panel1_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != treeView1_)
            used |= child->geometry();
    }
    // With those edges the minimum is 461 + 1 + 10 = 472 by 370 + 1 + 10 = 381.
    panel1_->setMinimumSize(used.right() + 1 + gap, used.bottom() + 1 + gap);
}

// 614 x 562 outside at 227, 121, less the frame and caption that the window manager adds, and
// taller by the track strip; moved and shrunk into the screen's available area where a small
// screen or a large scale needs it.
void TFormTesslar::placeOnScreen()
{
    const QSize strip(0, stripArea_->sizeHint().height());
    const QSize outside = QSize(614, 562) + strip;
    const QSize inside = QSize(606, 535) + strip;
    const QRect fitted = FitWithin(QRect(QPoint(227, 121), outside), screen()->availableGeometry());
    // With a strip hint of 80, outside is 614 by 642 and inside 606 by 615; when that fits, the
    // window is resized to 606 by 615, the 8 by 27 of frame and caption being taken off, and moved
    // so that its frame's corner is at 227,121.
    resize(fitted.size() - (outside - inside));
    move(fitted.topLeft());
}

void TFormTesslar::setTabChain()
{
    const auto* panel2 = panel1_->findChild<QWidget*>(QStringLiteral("Panel2"));
    // The buttons are found by the object names set in createCommandPanel; a renamed button is not
    // found and comes back null.
    QWidget* reset = panel2->findChild<QWidget*>(QStringLiteral("BitBtnReset"));
    QWidget* save = panel2->findChild<QWidget*>(QStringLiteral("BitBtnSave"));
    QWidget* exit = panel2->findChild<QWidget*>(QStringLiteral("BitBtnExit"));
    // Tab runs from the tree through Reset, Save and Exit to the track list and then the strip;
    // the speed buttons take no focus and are left out.
    setTabOrder(treeView1_, reset);
    setTabOrder(reset, save);
    setTabOrder(save, exit);
    setTabOrder(exit, comboBox1_);
    setTabOrder(comboBox1_, trackStrip1_);
}

#include "moc_Unit1.cpp"
