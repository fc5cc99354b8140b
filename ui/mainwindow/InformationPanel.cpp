#include "InformationPanel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "TrackCatalogue.h"
#include "TrackDocument.h"
#include "TrackInfo.h"

namespace tesslar {

InformationPanel::InformationPanel(const TrackDocument& document, QWidget* parent)
    : QPlainTextEdit(parent), document_(document)
{
    setObjectName(QStringLiteral("Memo1"));
    setReadOnly(true);
    // Out of the Tab chain, yet a click lets the user select and copy its text.
    setFocusPolicy(Qt::ClickFocus);
    // Each line on one row, all four in sight, for every track and font: at the given 194 x 66
    // "Location: Monte Carlo 5 (Monaco)" wrapped and scrolled "Location:" away.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    document_.AddObserver(*this);
}

InformationPanel::~InformationPanel()
{
    document_.RemoveObserver(*this);
}

QSize InformationPanel::WholeLinesSize() const
{
    // Measured before the window shows, and many tracks share a distance or a count: each
    // different line is measured once.
    std::set<std::string> different;
    for (const TrackEntry& entry : TrackCatalogue) {
        for (std::string& line : InformationLines(NewTrack(entry, {})))
            different.insert(std::move(line));
    }
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const std::string& line : different)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
    constexpr auto lines = std::tuple_size_v<decltype(InformationLines(TrackState{}))>;
    const qreal margins = 2 * (document()->documentMargin() + frameWidth());
    return {static_cast<int>(std::ceil(widest + margins + cursorWidth())),
            static_cast<int>(std::ceil(static_cast<qreal>(lines) * metrics.lineSpacing() + margins))};
}

void InformationPanel::TrackChanged()
{
    draw();
}

void InformationPanel::CountChanged()
{
    draw();
}

void InformationPanel::draw()
{
    clear();
    if (!document_.IsLoaded())
        return;
    for (const std::string& line : InformationLines(document_.Track()))
        appendPlainText(QString::fromStdString(line));
}

}  // namespace tesslar

#include "moc_InformationPanel.cpp"
