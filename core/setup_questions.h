// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the potential field's set-up puts to the user: the gravitational constant, the
// point-data dialog and the colour picker. The window answers them with its dialogs, the batch
// runner from its options, tests from scripts. Each call blocks until answered.
#pragma once

#include <string>

#include "core/color.h"
#include "core/message.h"

namespace orvane {

class ISetUpQuestions {
public:
    virtual ~ISetUpQuestions() = default;

    /// The text prompt: the edited text on OK, the default text on cancel or close.
    virtual std::string InputQuery(const Message& caption, const Message& prompt,
                                   const std::string& defaultText) = 0;
    /// The point-data dialog: shows caption and label, with the edit box holding text (hidden when
    /// showEdit is false); on return text holds the edit box's text. Returns the state of the
    /// dialog's hidden choice: true after "&Да", false after "Для &всех", unchanged when the dialog
    /// was closed otherwise.
    virtual bool AskPointValue(const Message& caption, const Message& label, std::string& text,
                               bool showEdit) = 0;
    /// The colour picker preset to preset: the picked colour, or preset when cancelled.
    virtual TColor PickColor(TColor preset) = 0;
    /// The set-up has changed the board (a point is being asked about, or has become a body): the
    /// board as it now stands is to be shown, at the latest when the next question is put or,
    /// after the last change (finished), at once.
    virtual void SetUpBoardChanged(bool finished) = 0;
};

}  // namespace orvane
