// The editor's first window as plain Qt builds it: the same kinds and numbers of controls, with
// none of the editor's code, pictures or settings. Start-up against it shows what the editor
// adds to what its controls cost the toolkit; against the bare window, what those controls cost.
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    // Sets an 11-pixel font on the window, which its child widgets take unless they set their own.
    QFont font = window.font();
    font.setPixelSize(11);
    window.setFont(font);

    auto* menus = new QMenuBar(&window);
    window.setMenuBar(menus);
    // Builds three menus of 7, 2 and 1 placeholder actions, ten in all.
    for (const auto& [title, items] : {std::pair{"File", 7}, std::pair{"Edit", 2}, std::pair{"Help", 1}}) {
        QMenu* menu = menus->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < items; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }

    auto* tracks = new QToolBar(&window);
    // An editable combo box of 50 entries, with a completer that shares the combo's model and
    // serves its line edit.
    auto* list = new QComboBox(tracks);
    list->setEditable(true);
    for (int i = 0; i < 50; ++i)
        list->addItem(QStringLiteral("Track %1").arg(i));
    auto* completer = new QCompleter(list);
    completer->setModel(list->model());
    completer->setWidget(list->lineEdit());
    tracks->addWidget(list);
    window.addToolBar(tracks);
    // A second tool bar holding a single label.
    auto* band = new QToolBar(&window);
    band->addWidget(new QLabel(QStringLiteral("Made for the track-modding community")));
    window.addToolBar(band);

    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* panel = new QFrame(central);
    // The tree keeps a fixed 227-pixel width at the left of the panel's row, and the stretch takes
    // the rest.
    auto* tree = new QTreeWidget(panel);
    tree->setHeaderHidden(true);
    tree->setFixedWidth(227);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(tree);
    row->addStretch();
    auto* commands = new QFrame(panel);
    // The command frame is a child of the panel but in no layout, so it stays at these fixed
    // coordinates, as do the buttons placed in it.
    commands->setGeometry(237, 10, 225, 278);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(commands);
        button->setText(QString::number(i));
        // Nine tool buttons in a column at a 37-pixel pitch from y 8, so the last one starts at y
        // 304.
        button->setGeometry(20, 8 + 37 * i, 52, 37);
    }
    // Three push buttons at x 111, 45 pixels apart, starting at y 26.
    for (int i = 0; i < 3; ++i)
        (new QPushButton(QStringLiteral("Button %1").arg(i), commands))->setGeometry(111, 26 + 45 * i, 85, 37);
    (new QLabel(QStringLiteral("Informations:"), panel))->move(243, 290);
    (new QPlainTextEdit(panel))->setGeometry(241, 305, 194, 66);

    // The panel gets stretch 1, so extra height goes to it, with an empty scroll area and an empty
    // widget below it.
    auto* column = new QVBoxLayout(central);
    column->addWidget(panel, 1);
    column->addWidget(new QScrollArea(central));
    column->addWidget(new QWidget(central));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("/home/user/Games/Racer")));
    window.resize(606, 635);
    window.show();
    // exec runs the event loop, and nothing in this file ends it.
    return QApplication::exec();
}
