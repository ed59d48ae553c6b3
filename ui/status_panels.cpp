// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's seven panels (see status_panels.h).
#include "status_panels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>

#include "board_stroke.h"
#include "core/numtext.h"
#include "fields/life_rule.h"
#include "library_texts.h"
#include "potential/bodies.h"

namespace orvane {

namespace {

/// The widgets in rows, in order, each at its minimum width; a row's spare width goes to the
/// widgets of the row that expand horizontally, or else before its first widget aligned right.
class PanelRows : public QLayout {
public:
    explicit PanelRows(QWidget* parent) : QLayout(parent) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(2);
    }
    ~PanelRows() override {
        while (QLayoutItem* item = PanelRows::takeAt(0)) delete item;
    }

    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
    /// All in one row.
    QSize sizeHint() const override {
        int width = 0;
        for (const QLayoutItem* item : Shown()) width += item->minimumSize().width() + spacing();
        return {std::max(0, width - spacing()), RowHeight(Shown())};
    }
    /// One in each row: the widest decides.
    QSize minimumSize() const override {
        int width = 0;
        for (const QLayoutItem* item : Shown())
            width = std::max(width, item->minimumSize().width());
        return {width, RowHeight(Shown())};
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        Arrange(rect, true);
    }

private:
    QList<QLayoutItem*> Shown() const {
        QList<QLayoutItem*> shown;
        for (QLayoutItem* item : items_)
            if (!item->isEmpty()) shown.append(item);
        return shown;
    }
    static int RowHeight(const QList<QLayoutItem*>& row) {
        int height = 0;
        for (const QLayoutItem* item : row) height = std::max(height, item->sizeHint().height());
        return height;
    }

    /// Places the items within rect when asked; the height the rows take either way.
    int Arrange(const QRect& rect, bool place) const {
        int y = rect.y();
        QList<QLayoutItem*> row;
        int rowWidth = 0;
        auto endRow = [&] {
            int expanding = 0;
            for (const QLayoutItem* item : row)
                expanding += (item->expandingDirections() & Qt::Horizontal) ? 1 : 0;
            const int spare = std::max(0, rect.width() - rowWidth);
            const int height = RowHeight(row);
            int x = rect.x();
            int given = 0;
            for (QLayoutItem* item : row) {
                if (expanding == 0 && (item->alignment() & Qt::AlignRight)) {
                    x += spare;
                    expanding = -1;  // the spare width is given
                }
                int width = item->minimumSize().width();
                if (expanding > 0 && (item->expandingDirections() & Qt::Horizontal)) {
                    // Shares rounded so that together they make the whole spare width.
                    const int before = spare * given / expanding;
                    ++given;
                    width += spare * given / expanding - before;
                }
                if (place) item->setGeometry(QRect(x, y, width, height));
                x += width + spacing();
            }
            y += height + spacing();
            row.clear();
            rowWidth = 0;
        };
        for (QLayoutItem* item : Shown()) {
            const int width = item->minimumSize().width();
            if (!row.isEmpty() && rowWidth + spacing() + width > rect.width()) endRow();
            rowWidth += (row.isEmpty() ? 0 : spacing()) + width;
            row.append(item);
        }
        if (!row.isEmpty()) endRow();
        return std::max(0, y - spacing() - rect.y());
    }

    QList<QLayoutItem*> items_;
};

/// Of the candidates, the one whose text is widest.
template <class T, class Text>
T Widest(std::initializer_list<T> candidates, const QFontMetrics& metrics, Text text) {
    return *std::max_element(candidates.begin(), candidates.end(), [&](const T& a, const T& b) {
        return metrics.horizontalAdvance(QString::fromStdString(text(a))) <
               metrics.horizontalAdvance(QString::fromStdString(text(b)));
    });
}

/// The widest of the characters a pattern's rule is written in, printable ASCII, measured in long
/// runs: the advance of a single character is rounded to whole pixels.
char WidestRuleCharacter(const QFontMetrics& metrics) {
    const auto run = [&](char c) { return metrics.horizontalAdvance(QString(64, QChar(c))); };
    char widest = '!';
    for (char c = '!'; c <= '~'; ++c)
        if (run(c) > run(widest)) widest = c;
    return widest;
}

}  // namespace

std::vector<Message> LongestStatusTexts(int panel, const QFontMetrics& metrics,
                                        NumberFormat format) {
    if (panel < 0 || panel >= StatusPanelCount) return {};
    const auto asText = [](auto value) { return IntToStr(value); };
    // Steps, populations, births, deaths and cells are 32-bit counters; a growth (births less
    // deaths) and the steps left to the next shown one reach 2^32 either way.
    const int32_t counter =
        Widest({std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}, metrics,
               asText);
    const int64_t difference =
        Widest({-(int64_t{1} << 32) + 1, (int64_t{1} << 32) - 1}, metrics, asText);
    const std::string count = IntToStr(counter);
    // Reals at both ends of the double's range, of either sign.
    const auto real = [&](int digits) {
        return FormatSci(Widest({-DBL_MAX, DBL_MAX, -DBL_TRUE_MIN}, metrics,
                                [&](double v) { return FormatSci(v, digits, format); }),
                         digits, format);
    };

    std::vector<Message> texts{kInitialStatusTexts[panel]};
    switch (panel) {
        case 0:
            texts.push_back(Message(MessageKey::StatusStep, {count}));
            texts.push_back(Message(MessageKey::StatusStepOf, {count, difference}));
            break;
        case 1: texts.push_back(Message(MessageKey::StatusPopulation, {count})); break;
        case 2: {
            texts.push_back(Message(MessageKey::StatusClusters, {count}));
            texts.push_back(Message(MessageKey::StatusBirthsDeaths, {count, count, difference}));
            // A pattern's rule longer than the notes show, so that they cut it, and a torus of
            // the largest sides beside a board of them. Both notes at once may pass the panel.
            const std::string rule(256, WidestRuleCharacter(metrics));
            texts.push_back(Message(MessageKey::PatternRuleSelected, {InputExcerpt(rule, 40)}));
            texts.push_back(Message(MessageKey::PatternRuleKept,
                                    {InputExcerpt(rule, 40), ReadLifeRule(rule).error.Args()[1]}));
            const int64_t side = kMaxLifeTorusSide;
            texts.push_back(Message(MessageKey::PatternTorusNotTaken, {side, side, side, side}));
            break;
        }
        case 3:
            texts.push_back(Message(MessageKey::StatusBirthStep, {count}));
            texts.push_back(Message(MessageKey::StatusTime, {real(5)}));  // after a step
            texts.push_back(Message(MessageKey::StatusTime, {real(4)}));  // after loading
            break;
        case 4:
            texts.push_back(Message(MessageKey::StatusDeathStep, {count}));
            texts.push_back(Message(MessageKey::StatusEnergy, {real(6)}));
            break;
        case 5:
            texts.push_back(Message(MessageKey::StatusStationaryStep, {count}));
            texts.push_back(Message(MessageKey::StatusMomentum, {real(3), real(3)}));
            break;
        case 6: {
            // The window writes this panel itself, the same in every language.
            texts.push_back(Message::Text("X-Y: " + count + " - " + count));
            CObj body;
            body.X = body.Y = counter;
            body.Mass = body.VX = body.VY = body.AX = body.AY =
                Widest({-DBL_MAX, DBL_MAX, -DBL_TRUE_MIN}, metrics,
                       [&](double v) { return FormatSci(v, 4, format); });
            // A body's offset from its cell's centre stays within the cell's neighbours.
            body.SX = body.SY = -9.99;
            texts.push_back(Message::Text(BodyStatusText(body, format)));
            break;
        }
        default: break;
    }
    return texts;
}

TStatusPanels::TStatusPanels(QWidget* parent) : QWidget(parent) {
    auto* rows = new PanelRows(this);
    for (int i = 0; i < StatusPanelCount; ++i) {
        // The panels' texts are the logic's: the bridge writes them.
        auto* panel = new QLabel(this);
        panel->setObjectName(QString("sbPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(kFormPanelWidths[i]);
        // The last panel reaches to the end of its row, whatever its width.
        const bool last = i == StatusPanelCount - 1;
        panel->setSizePolicy(last ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                             QSizePolicy::Preferred);
        rows->addWidget(panel);
        panels_[i] = panel;
    }
}

void TStatusPanels::Append(QWidget* widget) {
    layout()->addWidget(widget);
    layout()->setAlignment(widget, Qt::AlignRight);
}

int TStatusPanels::TextWidth(int panel, const QString& text) const {
    // A label like the panel tells what its frame and indent add to the text.
    QLabel probe(text);
    probe.setFont(panels_[panel]->font());
    probe.setFrameStyle(panels_[panel]->frameStyle());
    return probe.sizeHint().width();
}

void TStatusPanels::FitToTexts() {
    for (int i = 0; i < StatusPanelCount; ++i) {
        int width = kFormPanelWidths[i];
        // The window's session writes in the user's format.
        for (const Message& text :
             LongestStatusTexts(i, panels_[i]->fontMetrics(), NumberFormat::Locale()))
            width = std::max(width, TextWidth(i, LibraryText(text)));
        panels_[i]->setMinimumWidth(width);
    }
}

}  // namespace orvane
