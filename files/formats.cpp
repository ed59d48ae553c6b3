// SPDX-License-Identifier: GPL-3.0-or-later
// The table of file formats (see formats.h).
#include "formats.h"

#include "core/numtext.h"
#include "files/board_file.h"
#include "files/pattern_common.h"
#include "files/pattern_formats.h"
#include "files/pattern_text.h"

namespace orvane {

namespace {

template <ImportResult (*Import)(Board&, std::string_view, const ReadProgress*)>
void ReadPattern(LoadTarget target, std::string_view bytes, LoadReport& report) {
    ImportResult result = Import(target.board, bytes, target.progress);
    report.rule = std::move(result.rule);
    report.note = std::move(result.note);
}

std::string RleBoardText(const SaveSource& source) {
    const Board& board = source.board;
    const std::string rule =
        LifeRuleText(source.lifeRule, LifeTorus{board.ColCount, board.RowCount});
    // Under a rule of more states the dying cells are written in their states' letters.
    return board.Ages.empty() ? RleText(board.Cells, rule) : RleStatesText(board, rule);
}

void ReadByContent(LoadTarget target, std::string_view bytes, LoadReport& report) {
    TextReader in(SkipByteOrderMark(bytes));
    std::string_view first;
    in.ReadLine(first);
    int32_t columns = 0;
    if (TryStrToInt(TrimTrailingBlanks(first), columns))
        ReadBoardFile(target, bytes, report);
    else
        ReadPattern<ImportPatternText>(target, bytes, report);
}

bool EndsWith(std::string_view path, std::string_view ending) {
    // The size test comes first because the unsigned subtraction would wrap round for a path
    // shorter than the ending. Letter case counts: "a.RLE" does not end in ".rle".
    return path.size() >= ending.size() && path.substr(path.size() - ending.size()) == ending;
}

}  // namespace

const std::vector<FileFormat>& FileFormats() {
    static const std::vector<FileFormat> formats = {
        {MessageKey::FilterBoard, {".ov"}, ReadBoardFile, BoardFileText},
        // Life 1.06 is told from Life 1.05 by its header.
        {MessageKey::FilterLife, {".lif"}, ReadPattern<ImportLifeFile>, nullptr},
        {MessageKey::FilterRle, {".rle"}, ReadPattern<ImportRlePattern>, RleBoardText},
        {MessageKey::FilterCells, {".cells"}, ReadPattern<ImportPlainTextPattern>, nullptr},
    };
    return formats;
}

const FileFormat& BoardFileFormat() { return FileFormats().front(); }

const FileFormat& ContentFormat() {
    static const FileFormat format{MessageKey::FilterBoard, {}, ReadByContent, nullptr};
    return format;
}

const FileFormat* FormatForPath(std::string_view path) {
    for (const FileFormat& format : FileFormats())
        for (const std::string& ending : format.endings)
            if (EndsWith(path, ending)) return &format;
    return nullptr;
}

}  // namespace orvane
