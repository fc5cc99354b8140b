#include "UnitAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Credit.h"
#include "DialogScale.h"
#include "Pictures.h"

using tesslar::At96;

namespace {

// A static text sizes itself to its text; a centred one keeps the centre of its place.
void placeCentred(QLabel* text, int x, int y, int width)
{
    // Sized to its text first, so the width used for centring is the text's own.
    text->adjustSize();
    // With x 71 and width 219 the centre is at 180 units, so the label's left edge is At96(180)
    // less half its pixel width.
    text->move(At96(x + width / 2) - text->width() / 2, At96(y));
}

QLabel* addStaticText(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(tr("About"));
    setWindowIcon(tesslar::Picture(QStringLiteral("app.svg")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(At96(366), At96(274));

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // rect() is read after setFixedSize, so the panel fills the dialog.
    panel1->setGeometry(rect());

    QLabel* staticText1 = addStaticText(panel1, "StaticText1", QStringLiteral("Tesslar"));
    QFont title = staticText1->font();
    title.setBold(true);
    // Enlarged by 15/13, so a 13-point font becomes 15 points.
    title.setPointSizeF(title.pointSizeF() * 15.0 / 13.0);
    staticText1->setFont(title);
    placeCentred(staticText1, 71, 42, 219);

    // Left empty here; FormActivate sets its text on every showing.
    staticText4_ = addStaticText(panel1, "StaticText4", QString());

    QLabel* staticText5 = addStaticText(panel1, "StaticText5", tr("Editor of cop placements"));
    staticText5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    staticText5->adjustSize();
    staticText5->move(At96(98), At96(148));

    QLabel* staticText3 = addStaticText(panel1, "StaticText3", tr("Version %1").arg(QStringLiteral(TESSLAR_VERSION)));
    placeCentred(staticText3, 128, 182, 110);

    auto* button2 = new QPushButton(tr("OK"), panel1);
    button2->setObjectName(QStringLiteral("Button2"));
    button2->setGeometry(At96(138), At96(218), At96(90), At96(33));
    connect(button2, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormAbout::showEvent(QShowEvent* event)
{
    FormActivate();
    // Centred on the screen's available area; without a screen the dialog keeps its position.
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TFormAbout::FormActivate()
{
    staticText4_->setText(QString::fromStdString(tesslar::CreditLine()));
    // Re-centred after each set, since its width is only known once the text is in.
    placeCentred(staticText4_, 137, 112, 95);
}

#include "moc_UnitAbout.cpp"
