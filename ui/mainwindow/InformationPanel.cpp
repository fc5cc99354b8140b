#include "InformationPanel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "StripTexts.h"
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
    observing_ = document_.Observe(*this);
}

QSize InformationPanel::WholeLinesSize() const
{
    // Measured before the window shows, and many tracks share a distance or a count: each
    // different line is measured once.
    std::set<QString> different;
    for (const TrackEntry& entry : TrackCatalogue) {
        for (const std::string& line : InformationLines(NewTrack(entry, {})))
            different.insert(QString::fromStdString(line));
    }
    // The selection's line with the widest figures in each plural form.
    for (const int selected : {21, 22, 25, 38}) {
        for (const int cops : {21, 22, 25, 38})
            different.insert(uitexts::SelectionLine(selected, cops));
    }
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& line : different)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    constexpr auto lines = std::tuple_size_v<decltype(InformationLines(TrackState{}))> + 1;
    const qreal margins = 2 * (document()->documentMargin() + frameWidth());
    return {static_cast<int>(std::ceil(widest + margins + cursorWidth())),
            // Each line takes whole pixels, and the panel scrolls unless they fit with one to spare.
            static_cast<int>(static_cast<qreal>(lines) * std::ceil(metrics.lineSpacing()) + std::ceil(margins)) + 1};
}

void InformationPanel::TrackChanged()
{
    draw();
}

void InformationPanel::SlotChanged(std::size_t slot)
{
    if (document_.IsSelected(slot) && document_.Selection().size() > 1)
        draw();
}

void InformationPanel::CountChanged()
{
    draw();
}

void InformationPanel::SelectionChanged()
{
    draw();
}

void InformationPanel::draw()
{
    clear();
    if (!document_.IsLoaded())
        return;
    const TrackState& track = document_.Track();
    for (const std::string& line : InformationLines(track))
        appendPlainText(QString::fromStdString(line));
    const std::vector<std::size_t>& selection = document_.Selection();
    if (selection.size() < 2)
        return;
    appendPlainText(uitexts::SelectionLine(static_cast<int>(selection.size()), CountCopsAmong(track, selection)));
    // Appending scrolls to the last line; the track's name stays in sight.
    moveCursor(QTextCursor::Start);
}

}  // namespace tesslar

#include "moc_InformationPanel.cpp"
