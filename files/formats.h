// SPDX-License-Identifier: GPL-3.0-or-later
// The table of file formats: each one the program reads or writes is one entry with its dialog
// filter, its name endings and its reader and writer. The open and save dialogs, the loader and
// the batch runner all take their formats from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/message.h"
#include "core/numtext.h"
#include "fields/life_rule.h"
#include "files/file_text.h"

namespace orvane {

class CovGravityTrue;

/// What a file is read into: the board, and the potential field when it is the current kind (only
/// a board file's potential section reaches it).
struct LoadTarget {
    Board& board;
    CovGravityTrue* potential = nullptr;
    /// Where a long read tells how far it has come through the bytes (may be null).
    const ReadProgress* progress = nullptr;
};

/// What a reader found besides the cells, for the step driver to show. A reader fills it as it
/// reads, so that after a fault it still tells what was read before.
struct LoadReport {
    std::optional<int32_t> StepNo;
    std::optional<double> Time;
    /// The rule a pattern names (see ImportResult::rule), empty when it names none.
    std::string rule;
    /// A remark for the status bar, such as a torus the board did not take.
    Message note;
};

/// What a file is written from: the board, the potential field when it is the current kind, the
/// step counter and Life's rule (which only RLE keeps).
struct SaveSource {
    const Board& board;
    const CovGravityTrue* potential = nullptr;
    int32_t StepNo = 0;
    /// How the reals are written: the format of the session saved.
    NumberFormat format;
    LifeRule lifeRule = kConwayRule;
};

struct FileFormat {
    /// The entry of the open and save dialogs, "Описание (*.ext)".
    Message filter;
    /// Name endings with their dot, the first one the default.
    std::vector<std::string> endings;
    /// Reads the whole file's bytes into the target; throws at the first fault, leaving what was
    /// read before it applied and reported.
    void (*read)(LoadTarget target, std::string_view bytes, LoadReport& report) = nullptr;
    /// The file's bytes; null for a format that is only read.
    std::string (*write)(const SaveSource& source) = nullptr;
};

/// Every format, the board file first. RLE is written as the whole board, its rule with the
/// board's torus: "x = C, y = R, rule = B3/S23:TC,R".
const std::vector<FileFormat>& FileFormats();
/// The program's own board file (.ov).
const FileFormat& BoardFileFormat();
/// The format whose ending the path has, or null.
const FileFormat* FormatForPath(std::string_view path);
/// For a file whose name has none of the table's endings: a board file when its first line is an
/// integer (a board file's column count), otherwise a Life pattern in the format its text shows.
/// Not offered by the dialogs.
const FileFormat& ContentFormat();

}  // namespace orvane
