// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's set-up: the gravitational constant and one body per occupied cell, each
// with the name, colour, mass and velocity the user gives in the point-data dialog.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/message.h"
#include "core/numtext.h"
#include "potential_field.h"

namespace orvane {

namespace {

using potential_detail::PointAnswers;
using potential_detail::SetUpAnswers;

// Whether a body placed earlier lies before cell (column, row) in the set-up's order.
bool Before(const CObj& body, int32_t column, int32_t row) {
    return body.X < column || (body.X == column && body.Y < row);
}

// The point-data dialog's edit box keeps its text between showings, also while it is hidden.
struct PointDialog {
    ISetUpQuestions& questions;
    Message caption;
    std::string edit;

    bool Ask(MessageKey label, const std::string& text) {
        edit = text;
        return questions.AskPointValue(caption, Message(label), edit, true);
    }
    bool AskHidden(MessageKey label) {
        return questions.AskPointValue(caption, Message(label), edit, false);
    }
};

// A zero mass has no acceleration under the pair law; the question is put again until the
// answer is a number other than zero.
double ReadMass(PointDialog& dialog, bool& askAgain) {
    double mass = StrToFloat(dialog.edit);
    while (mass == 0) {
        askAgain = dialog.Ask(MessageKey::SetUpZeroMass, dialog.edit);
        mass = StrToFloat(dialog.edit);
    }
    return mass;
}

void AskPoint(PointDialog& dialog, PointAnswers& a, NumberFormat format) {
    if (a.askName) {
        a.askName = dialog.Ask(MessageKey::SetUpName, Cp1251ToUtf8(a.name));
        a.name = Utf8ToCp1251(dialog.edit);
    }
    if (a.askColor) {
        const bool again = dialog.AskHidden(MessageKey::SetUpColor);
        // A cancelled picker hands back the preset, the colour carried so far.
        const TColor picked = dialog.questions.PickColor(a.color);
        a.askColor = again;
        a.color = picked;
    }
    if (a.askMass) {
        a.askMass = dialog.Ask(MessageKey::SetUpMass, FloatToStr(a.mass, format));
        a.mass = ReadMass(dialog, a.askMass);
    }
    if (a.askVX) {
        a.askVX = dialog.Ask(MessageKey::SetUpVelocityX, FloatToStr(a.vx, format));
        a.vx = StrToFloat(dialog.edit);
    }
    if (a.askVY) {
        a.askVY = dialog.Ask(MessageKey::SetUpVelocityY, FloatToStr(a.vy, format));
        a.vy = StrToFloat(dialog.edit);
    }
}

}  // namespace

void CovGravityTrue::PlaceBodies(ISetUpQuestions& questions, Board& board, NumberFormat format,
                                 StepProgress* progress) {
    const std::optional<SetUpAnswers> kept = std::exchange(setUpAnswers_, std::nullopt);
    Bodies.emplace();
    Clusters.FreeAll();
    Time = 0;

    PointAnswers answers = kept ? kept->carried : PointAnswers{};

    G = 1;
    G = kept ? kept->G
             : StrToFloat(questions.InputQuery(Message(MessageKey::SetUpGravityCaption),
                                               Message(MessageKey::SetUpGravityPrompt),
                                               FloatToStr(G, format)));

    TBoolField& Cells = board.Cells;
    TBoolField& Trail = board.Trail;
    // Progress counts the points: every occupied cell becomes one.
    const int64_t points = progress ? Cells.Count() : 0;
    int64_t placed = 0;
    size_t next = 0;  // the first kept body not yet reached
    PointDialog dialog{questions, {}, kept ? kept->edit : std::string()};
    for (int32_t column = 0; column < board.ColCount; ++column) {
        for (int32_t row = 0; row < board.RowCount; ++row) {
            if (!Cells[column][row]) continue;
            if (progress) {
                if (progress->Preempted()) {
                    // Paused for a command: what was answered is kept for the step taken again.
                    if (!progress->Cancelled()) {
                        SetUpAnswers keep{G, answers, dialog.edit, std::move(*Bodies)};
                        if (kept)
                            keep.placed.insert(keep.placed.end(), kept->placed.begin() + next,
                                               kept->placed.end());
                        setUpAnswers_ = std::move(keep);
                    }
                    throw StepCancelled();
                }
                progress->Report(StepProgress::SetUp,
                                 static_cast<int32_t>(std::min<int64_t>(placed, INT32_MAX)),
                                 static_cast<int32_t>(std::min<int64_t>(points, INT32_MAX)));
            }
            if (kept) {
                while (next < kept->placed.size() && Before(kept->placed[next], column, row))
                    ++next;
                if (next < kept->placed.size() && kept->placed[next].X == column &&
                    kept->placed[next].Y == row) {
                    Bodies->push_back(kept->placed[next++]);
                    ++placed;
                    continue;
                }
            }

            // The point shows as marked while it is asked about; an error leaves it so.
            Cells[column][row] = false;
            Trail[column][row] = true;
            questions.SetUpBoardChanged(false);

            dialog.caption = Message(MessageKey::SetUpPointCaption, {column, row});
            AskPoint(dialog, answers, format);
            Bodies->emplace_back(column, row, answers.vx, answers.vy, answers.mass, answers.name,
                                 answers.color);
            ++placed;

            Cells[column][row] = true;
            Trail[column][row] = false;
            questions.SetUpBoardChanged(false);
        }
    }
    questions.SetUpBoardChanged(true);
}

}  // namespace orvane
