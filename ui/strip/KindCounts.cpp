/*
 * Shows a strip of figures, one per cop kind, then unknown and empty slots, each with its picture
 * and how many of the track's slots hold it. The widget observes the document, and every
 * notification calls recount. recount rebuilds the figures and does nothing more when they are
 * unchanged; otherwise it refreshes the accessible description and schedules a paint. places lays
 * the figures out left to right from their text widths. paintEvent and the tooltip handler both
 * use places, so what is drawn and what is hovered line up. When several slots are selected, each
 * figure also shows its selected count in parentheses.
 */
#include "KindCounts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "SlotPicture.h"
#include "StripTexts.h"
#include "TrackDocument.h"

namespace tesslar {

namespace {
constexpr int PictureSize = 16;
constexpr int FigureGap = 3;  // between a picture and its figure
constexpr int Spacing = 14;   // between one figure and the next
}  // namespace

KindCounts::KindCounts(const TrackDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("KindCounts1"));
    // Width is whatever the layout gives; the height is fixed at minimumSizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    observing_ = document_.Observe(*this);
}

QSize KindCounts::sizeHint() const
{
    // Width 0: the strip asks for no width, and figures past its right edge are clipped.
    return minimumSizeHint();
}

QSize KindCounts::minimumSizeHint() const
{
    // With a 13-pixel font: max(16, 13) + 2 * 3 = 22 pixels high.
    return {0, std::max(PictureSize, fontMetrics().height()) + 2 * FigureGap};
}

void KindCounts::TrackChanged()
{
    recount();
}

void KindCounts::SlotChanged(std::size_t /*slot*/)
{
    recount();
}

void KindCounts::SelectionChanged()
{
    recount();
}

void KindCounts::recount()
{
    std::vector<Figure> figures;
    if (document_.IsLoaded()) {
        // Selected counts appear only with two or more slots selected. Otherwise selected stays
        // nullopt and no parentheses are drawn.
        const bool several = document_.Selection().size() > 1;
        const std::optional<int> noneSelected = several ? std::optional(0) : std::nullopt;
        // The kind figures take indices in AllKinds order, and the lookup by KindIndex below
        // relies on that order.
        for (const CopKind kind : AllKinds)
            figures.push_back({SlotContent::Known(kind), 0, noneSelected});
        Figure unknown{SlotContent::Unknown(), 0, noneSelected};
        Figure empty{SlotContent::Empty(), 0, noneSelected};
        const TrackState& track = document_.Track();
        // Only the slots in use are counted.
        for (std::size_t slot = 0; slot < SlotsInUse(track); ++slot) {
            const SlotContent content = KindOfSlot(track, slot);
            const std::optional<CopKind> kind = content.Kind();
            // Each slot adds to exactly one figure: its kind's, unknown's or empty's.
            Figure& figure = kind ? figures[KindIndex(*kind)] : content.IsUnknown() ? unknown : empty;
            ++figure.count;
            if (several && document_.IsSelected(slot))
                ++*figure.selected;
        }
        // Unknown is listed only when some slot holds it. Empty always comes last, even at zero,
        // when it is drawn faint.
        if (unknown.count > 0)
            figures.push_back(unknown);
        figures.push_back(empty);
    }
    // A nudge changes no figure: nothing to draw.
    if (figures == figures_)
        return;
    figures_ = std::move(figures);
    QStringList words;
    for (const Figure& figure : figures_)
        words << uitexts::CountTip(figure.content, figure.count, figure.selected);
    // Screen readers get every tip joined with commas, in the strip's order.
    setAccessibleDescription(words.join(QStringLiteral(", ")));
    update();
}

std::vector<QRect> KindCounts::places() const
{
    std::vector<QRect> places;
    int x = FigureGap;
    for (const Figure& figure : figures_) {
        // Picture 16, gap 3, then the text, e.g. "12 (3)". The first figure starts at x = 3, and
        // each next one starts its width plus 14 further right.
        const int width = PictureSize + FigureGap +
                          fontMetrics().horizontalAdvance(QString::number(figure.count) + selectedText(figure));
        places.emplace_back(x, 0, width, height());
        x += width + Spacing;
    }
    return places;
}

QString KindCounts::selectedText(const Figure& figure)
{
    // Three selected give " (3)". A figure without a selected count gives nothing.
    return figure.selected ? QStringLiteral(" (%1)").arg(*figure.selected) : QString();
}

void KindCounts::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const std::vector<QRect> rects = places();
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const QRect& place = rects[i];
        // The picture is centred vertically in the figure's place.
        const QRect picture(place.left(), place.center().y() - PictureSize / 2, PictureSize, PictureSize);
        PaintSlotPicture(painter, picture, figures_[i].content);
        // A kind the track does not have is drawn faint.
        painter.setPen(palette().color(figures_[i].count > 0 ? QPalette::WindowText : QPalette::Mid));
        const QString count = QString::number(figures_[i].count);
        painter.drawText(place.adjusted(PictureSize + FigureGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, count);
        if (!figures_[i].selected)
            continue;
        // A selected count of zero is drawn faint, like an absent kind.
        painter.setPen(palette().color(*figures_[i].selected > 0 ? QPalette::Highlight : QPalette::Mid));
        // The selected text starts right after the drawn count's width.
        painter.drawText(place.adjusted(PictureSize + FigureGap + fontMetrics().horizontalAdvance(count), 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, selectedText(figures_[i]));
    }
}

// Tooltips are worked out per figure here, not through one tooltip for the whole widget.
bool KindCounts::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::vector<QRect> rects = places();
    const auto at = std::find_if(rects.begin(), rects.end(), [&](const QRect& r) { return r.contains(help->pos()); });
    if (at == rects.end()) {
        QToolTip::hideText();
    } else {
        const Figure& figure = figures_[static_cast<std::size_t>(at - rects.begin())];
        // Passing the figure's rect makes Qt hide the tip once the pointer leaves that figure.
        QToolTip::showText(help->globalPos(), uitexts::CountTip(figure.content, figure.count, figure.selected), this,
                           *at);
    }
    // The tooltip event is taken as handled whether or not a tip was shown.
    return true;
}

}  // namespace tesslar

#include "moc_KindCounts.cpp"
