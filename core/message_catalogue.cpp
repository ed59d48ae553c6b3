// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue: every key's id and Russian wording, the texts the program shows.
//
// lupdate reads this table for the window's translation (the build passes it
// -tr-function-alias QT_TRANSLATE_NOOP+=ORVANE_WORDING): each wording is a source text whose
// context is its key's id. A changed wording is thus a new text, which the translation test finds
// without its English.
#include <cstddef>
#include <iterator>

#include "core/message_keys.h"

namespace orvane {

namespace {

// Expands to its two arguments with the comma between them, so one use fills two fields of a
// MessageWording: {K::ActionStep, ORVANE_WORDING("action.step", "&Шаг")} becomes {K::ActionStep,
// "action.step", "&Шаг"}. The expansion must stay without parentheses, which would turn the comma
// into an operator and lose the id. A long wording may be split into adjacent literals, since the
// compiler joins them into one string; each piece then has to carry its own space at the joint.
// The macro is undefined again after the table, so the name does not reach further.
#define ORVANE_WORDING(id, russian) id, russian

using K = MessageKey;

constexpr MessageWording kCatalogue[] = {
    {K::Text, ORVANE_WORDING("text", "%1")},

    {K::StatusStepTitle, ORVANE_WORDING("status.title.step", "Шаг:")},
    {K::StatusPopulationTitle, ORVANE_WORDING("status.title.population", "Популяция:")},
    {K::StatusBirthsDeathsTitle,
     ORVANE_WORDING("status.title.births_deaths", "Рождаемость и Смертность за шаг")},
    {K::StatusBirthTitle, ORVANE_WORDING("status.title.birth", "Зарождение:")},
    {K::StatusDeathTitle, ORVANE_WORDING("status.title.death", "Смерть:")},
    {K::StatusStationaryTitle, ORVANE_WORDING("status.title.stationary", "Стационар:")},
    {K::StatusPointerTitle, ORVANE_WORDING("status.title.pointer", "XY:")},
    {K::StatusStep, ORVANE_WORDING("status.step", "Шаг: %1")},
    {K::StatusStepOf, ORVANE_WORDING("status.step_of", "Шаг: %1/%2")},
    {K::StatusPopulation, ORVANE_WORDING("status.population", "Популяция (шт.): %1")},
    {K::StatusClusters, ORVANE_WORDING("status.clusters", "Составнх объектов (шт.): %1")},
    {K::StatusBirthsDeaths,
     ORVANE_WORDING("status.births_deaths",
                    "Рождаемость (шт.): %1, смертность (шт.): %2, прирост (шт.): %3")},
    {K::StatusBirthStep, ORVANE_WORDING("status.birth_step", "Зарождение (шаг.): %1")},
    {K::StatusDeathStep, ORVANE_WORDING("status.death_step", "Смерть (шаг.): %1")},
    {K::StatusStationaryStep, ORVANE_WORDING("status.stationary_step", "Стационар (шаг.): %1")},
    {K::StatusTime, ORVANE_WORDING("status.time", "Время: %1")},
    {K::StatusEnergy, ORVANE_WORDING("status.energy", "Энер: %1")},
    {K::StatusMomentum, ORVANE_WORDING("status.momentum", "Имп.: %1 %2")},
    {K::PatternRuleSelected, ORVANE_WORDING("status.rule_selected", "Выбрано правило образца %1")},
    {K::PatternRuleKept, ORVANE_WORDING("status.rule_kept", "Правило образца «%1» не выбрано: %2")},
    {K::PatternTorusNotTaken,
     ORVANE_WORDING("status.torus_not_taken",
                    "Размер поля %3 x %4 не изменён, хотя в файле тор %1 x %2")},
    {K::NotesJoined, ORVANE_WORDING("status.notes_joined", "%1; %2")},
    {K::BoardFileDropsRule,
     ORVANE_WORDING("save.board_file_drops_rule",
                    "В файле поля (.ov) правило не хранится: правило %1 не будет сохранено, "
                    "только клетки.")},

    {K::CaptionLife, ORVANE_WORDING("caption.life", "Orvane - Orvane \"ЖИЗНЬ\"")},
    {K::CaptionGravity, ORVANE_WORDING("caption.gravity", "Orvane - Orvane \"ГРАВИТАЦИЯ\"")},
    {K::CaptionPotential,
     ORVANE_WORDING("caption.potential", "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\"")},
    {K::CaptionFile, ORVANE_WORDING("caption.file", "Orvane - файл %1")},
    {K::MenuKindPotential, ORVANE_WORDING("menu.kind.potential", "&Потенциальное поле")},
    {K::MenuKindLife, ORVANE_WORDING("menu.kind.life", "&Жизнь")},
    {K::MenuKindGravity, ORVANE_WORDING("menu.kind.gravity", "&Гравитация")},
    {K::ActionStep, ORVANE_WORDING("action.step", "&Шаг")},
    {K::ActionStart, ORVANE_WORDING("action.start", "&Старт")},
    {K::ActionStop, ORVANE_WORDING("action.stop", "&Стоп")},
    {K::ActionWait, ORVANE_WORDING("action.wait", "ЖДИ")},
    {K::ActionLoad, ORVANE_WORDING("action.load", "&Загрузить")},

    {K::SetUpGravityCaption,
     ORVANE_WORDING("setup.gravity.caption", "Ввод Гравитационной постоянной")},
    {K::SetUpGravityPrompt, ORVANE_WORDING("setup.gravity.prompt", "G=")},
    {K::SetUpPointCaption, ORVANE_WORDING("setup.point.caption", "Запрос данных для точки %1, %2")},
    {K::SetUpName, ORVANE_WORDING("setup.point.name", "Имя:")},
    {K::SetUpColor, ORVANE_WORDING("setup.point.color", "Выберите Цвет")},
    {K::SetUpMass, ORVANE_WORDING("setup.point.mass", "Масса:")},
    {K::SetUpZeroMass,
     ORVANE_WORDING("setup.point.zero_mass", "Масса не может быть нулевой. Масса:")},
    {K::SetUpVelocityX, ORVANE_WORDING("setup.point.vx", "Скорость по оси X:")},
    {K::SetUpVelocityY, ORVANE_WORDING("setup.point.vy", "Скорость по оси Y:")},
    {K::SetUpNoOneToAsk, ORVANE_WORDING("setup.no_one_to_ask", "Установке некого спросить")},

    {K::FilterBoard, ORVANE_WORDING("filter.board", "Файлы Orvane (*.ov)")},
    {K::FilterLife, ORVANE_WORDING("filter.life", "Образцы Life 1.05 и 1.06 (*.lif)")},
    {K::FilterRle, ORVANE_WORDING("filter.rle", "Образцы RLE (*.rle)")},
    {K::FilterCells, ORVANE_WORDING("filter.cells", "Образцы в виде текста (*.cells)")},
    {K::FilterPng, ORVANE_WORDING("filter.png", "Изображения PNG (*.png)")},
    {K::FilterSvg, ORVANE_WORDING("filter.svg", "Рисунки SVG (*.svg)")},
    {K::FilterGif, ORVANE_WORDING("filter.gif", "Анимация GIF (*.gif)")},
    {K::ChartStep, ORVANE_WORDING("chart.step", "Шаг")},
    {K::ChartTime, ORVANE_WORDING("chart.time", "Время")},
    {K::ChartPopulation, ORVANE_WORDING("chart.population", "Популяция")},
    {K::ChartBirths, ORVANE_WORDING("chart.births", "Рождаемость")},
    {K::ChartDeaths, ORVANE_WORDING("chart.deaths", "Смертность")},
    {K::ChartEnergy, ORVANE_WORDING("chart.energy", "Энергия")},
    {K::ChartMomentum, ORVANE_WORDING("chart.momentum", "Импульс")},
    {K::ChartClusters, ORVANE_WORDING("chart.clusters", "Составные объекты")},

    {K::StepCancelled, ORVANE_WORDING("error.step_cancelled", "Шаг прерван")},
    {K::DivisionByZero, ORVANE_WORDING("error.division_by_zero", "Division by zero")},
    {K::NotInteger, ORVANE_WORDING("error.not_integer", "'%1' is not a valid integer value")},
    {K::NotFloat, ORVANE_WORDING("error.not_float", "'%1' is not a valid floating point value")},
    {K::NotCp1251,
     ORVANE_WORDING("error.not_cp1251", "Символ '%1' нельзя сохранить в кодировке Windows-1251")},
    {K::NoCp1251Conversion,
     ORVANE_WORDING("error.no_cp1251_conversion", "Windows-1251 conversion unavailable")},

    {K::LifeRuleUnreadable,
     ORVANE_WORDING("life_rule.unreadable",
                    "«%1» не правило игры «Жизнь» (вида B3/S23 или 23/3): %2")},
    {K::LifeRuleEmpty, ORVANE_WORDING("life_rule.empty", "текст пуст")},
    {K::LifeRuleBadChar, ORVANE_WORDING("life_rule.bad_char", "на месте %1 не может стоять «%2»")},
    {K::LifeRuleNoSlash,
     ORVANE_WORDING("life_rule.no_slash", "нет «/» между выживанием и рождением")},
    {K::LifeRuleLetterNotForCount,
     ORVANE_WORDING("life_rule.letter_not_for_count",
                    "на месте %1 буква «%2» не может стоять после числа соседей %3")},
    {K::LifeRuleLettersNeedMoore,
     ORVANE_WORDING("life_rule.letters_need_moore",
                    "буквы расположения соседей бывают только в окрестности Мура, без V и H")},
    {K::LifeRuleCountBeyondNeighbourhood,
     ORVANE_WORDING("life_rule.count_beyond_neighbourhood",
                    "на месте %1 число соседей %2, а в этой окрестности их не больше %3")},
    {K::LifeRuleStatesOutOfRange,
     ORVANE_WORDING("life_rule.states_out_of_range", "число состояний %1 не от 2 до %2")},
    {K::LifeRuleGenerationsBirthZero,
     ORVANE_WORDING("life_rule.generations_birth_zero",
                    "на месте %1 рождение при 0 соседях, а в правилах Generations его не бывает")},
    {K::LifeRuleFamilyUnsupported,
     ORVANE_WORDING("life_rule.family_unsupported", "правила вида %1 не поддерживаются")},
    {K::LifeRuleMapLength,
     ORVANE_WORDING("life_rule.map_length", "после MAP %1 знаков base64, а нужно 6, 22 или 86")},
    {K::LifeRuleGridNotTorus,
     ORVANE_WORDING("life_rule.grid_not_torus",
                    "из ограниченных полей поддерживается только тор (:T), а не «:%1»")},
    {K::LifeRuleTorusNoSide,
     ORVANE_WORDING("life_rule.torus_no_side", "после «:T» нет размера тора")},
    {K::LifeRuleTorusSideOutOfRange,
     ORVANE_WORDING("life_rule.torus_side_out_of_range", "сторона тора %1 не от 1 до %2")},

    {K::BoardSizeNotPositive,
     ORVANE_WORDING("board.size_not_positive", "Размер поля должен быть положительным: %1 x %2")},
    {K::BoardNoMemory,
     ORVANE_WORDING("board.no_memory", "Недостаточно памяти для поля %1 x %2 ячеек")},
    {K::BoardBeyondMemory,
     ORVANE_WORDING("board.beyond_memory",
                    "Поле %1 x %2 не поместится в память: ему нужно %3 МиБ, а полю можно отдать "
                    "%4 МиБ (половину доступной памяти); наибольшее квадратное поле сейчас — "
                    "%5 x %5")},
    {K::LoadNoMemory,
     ORVANE_WORDING("file.load_no_memory", "Недостаточно памяти для загрузки файла %1")},
    {K::NoMemory, ORVANE_WORDING("error.no_memory", "Недостаточно памяти")},
    {K::WriteNoMemory,
     ORVANE_WORDING("file.write_no_memory", "Недостаточно памяти для записи файла %1")},

    {K::FileOpenFailed, ORVANE_WORDING("file.open_failed", "Не удалось открыть файл %1: %2")},
    {K::FileReadFailed, ORVANE_WORDING("file.read_failed", "Не удалось прочитать файл %1: %2")},
    {K::FileWriteFailed, ORVANE_WORDING("file.write_failed", "Не удалось записать файл %1: %2")},
    {K::NotRegularFile, ORVANE_WORDING("file.not_regular", "это не обычный файл (%1)")},
    {K::FileTooLarge,
     ORVANE_WORDING("file.too_large", "файл слишком велик (%1), прочитать можно не больше %2")},
    {K::MoreDataThanAllowed,
     ORVANE_WORDING("file.more_data", "данных больше, чем можно прочитать (%1)")},
    {K::ReadOnlyNotReplaced,
     ORVANE_WORDING("file.read_only", "файл только для чтения, он не заменён")},
    {K::KindPipe, ORVANE_WORDING("file.kind.pipe", "канал")},
    {K::KindCharDevice, ORVANE_WORDING("file.kind.char_device", "символьное устройство")},
    {K::KindBlockDevice, ORVANE_WORDING("file.kind.block_device", "блочное устройство")},
    {K::KindFolder, ORVANE_WORDING("file.kind.folder", "каталог")},
    {K::KindSocket, ORVANE_WORDING("file.kind.socket", "сокет")},
    {K::SizeBytes, ORVANE_WORDING("file.size.bytes", "%1 байт")},
    {K::SizeMiB, ORVANE_WORDING("file.size.mib", "%1 МиБ")},

    {K::FileEndedEarly,
     ORVANE_WORDING("board_file.ended_early", "Файл кончился раньше времени: %1")},
    {K::BoardFileBadSize,
     ORVANE_WORDING("board_file.bad_size",
                    "Неверный размер поля в файле: %1 x %2 (оба числа должны быть "
                    "положительными)")},
    {K::LayerBrokenOff,
     ORVANE_WORDING("board_file.layer_broken_off", "блок %1 оборван в строке поля %2 из %3")},
    {K::MissingLine, ORVANE_WORDING("board_file.missing_line", "нет строки %1 (%2)")},
    {K::BodyPart, ORVANE_WORDING("board_file.body_part", "тело %1 из %2: %3")},
    {K::PartStepNo, ORVANE_WORDING("board_file.part.step_no", "номер шага")},
    {K::PartTime, ORVANE_WORDING("board_file.part.time", "время")},
    {K::PartBodyCount, ORVANE_WORDING("board_file.part.body_count", "число тел")},
    {K::PartName, ORVANE_WORDING("board_file.part.name", "имя")},
    {K::PartColor, ORVANE_WORDING("board_file.part.color", "цвет")},
    {K::PartMass, ORVANE_WORDING("board_file.part.mass", "масса")},
    {K::BodyZeroMass,
     ORVANE_WORDING("board_file.zero_mass",
                    "Тело %1 («%2», запись со строки %3) имеет нулевую массу (строка %4)")},

    {K::PatternLine, ORVANE_WORDING("pattern.line", "Строка %1: %2")},
    {K::CharCode, ORVANE_WORDING("pattern.char_code", "с кодом %1")},
    {K::RleNoHeader,
     ORVANE_WORDING("pattern.rle.no_header", "В файле нет заголовка RLE «x = ширина, y = высота»")},
    {K::RleBadHeader, ORVANE_WORDING("pattern.rle.bad_header",
                                     "неверный заголовок RLE, ожидается «x = ширина, y = высота»")},
    {K::RleBadCount, ORVANE_WORDING("pattern.rle.bad_count", "неверный счётчик повторов в RLE")},
    {K::RleBadChar, ORVANE_WORDING("pattern.rle.bad_char", "недопустимый знак %1 в RLE")},
    {K::Life106BadLine,
     ORVANE_WORDING("pattern.life106.bad_line", "ожидались два целых числа «x y» (Life 1.06)")},
    {K::PlainBadChar, ORVANE_WORDING("pattern.plain.bad_char",
                                     "недопустимый знак %1 в образце, допустимы «.», «O» и «*»")},
    {K::PatternSideTooLong,
     ORVANE_WORDING("pattern.side_too_long",
                    "образец не помещается на поле: сторона поля не может быть больше %1 ячеек")},
    {K::PatternTooLarge,
     ORVANE_WORDING("pattern.too_large",
                    "Образец не помещается на поле: ему нужно поле %1 x %2 ячеек, а сторона поля "
                    "не может быть больше %3 ячеек")},
    {K::PatternTextEmpty,
     ORVANE_WORDING("pattern.text_empty", "В тексте нет ни одной живой клетки")},
    {K::PatternLargerThanBoard, ORVANE_WORDING("pattern.larger_than_board",
                                               "Образец %1 x %2 ячеек больше поля %3 x %4 ячеек")},
    {K::PatternBeyondMemory,
     ORVANE_WORDING("pattern.beyond_memory",
                    "Образец %1 x %2 ячеек не поместится в память: ему нужно %3 МиБ, а можно "
                    "отдать %4 МиБ (половину доступной памяти)")},

    {K::PngTooLarge, ORVANE_WORDING("picture.png_too_large",
                                    "Изображение %1 x %2 пикселей не может быть записано в PNG")},
    {K::PngFailed,
     ORVANE_WORDING("picture.png_failed", "Не удалось построить изображение PNG: %1")},
    {K::GifFrameTooLarge,
     ORVANE_WORDING("picture.gif_frame_too_large",
                    "Кадр анимации %1 x %2 пикселей больше допустимого: сторона кадра не может "
                    "быть больше %3 пикселей")},
    {K::GifFailed, ORVANE_WORDING("picture.gif_failed", "Не удалось построить анимацию GIF: %1")},
    {K::GifErrorCode, ORVANE_WORDING("picture.gif_error_code", "код %1")},
    {K::SvgTooLarge,
     ORVANE_WORDING("picture.svg_too_large",
                    "В SVG записываются только поля не больше %1 ячеек (например, 256 x 256), а в "
                    "этом поле %2 x %3; запишите его в PNG")},
    {K::PictureSideTooLong,
     ORVANE_WORDING("picture.side_too_long",
                    "Изображение %1 x %2 пикселей не поместится в %3: сторона не может быть "
                    "больше %4 пикселей; %5")},
    {K::PictureBeyondMemory,
     ORVANE_WORDING("picture.beyond_memory",
                    "Изображение %1 x %2 пикселей не поместится в память: ему нужно %3 МиБ, а "
                    "изображению можно отдать %4 МиБ; %5")},
    {K::FittingCellSize, ORVANE_WORDING("picture.fitting_cell_size",
                                        "самый большой размер клетки, который помещается: %1")},
    {K::NothingFits,
     ORVANE_WORDING("picture.nothing_fits", "оно не поместится даже при одном пикселе на клетку")},
};

#undef ORVANE_WORDING

// Tells whether each row stands at the index its key has as a number, stopping at the first that
// does not. If the rows of ActionStart and ActionStop were swapped, the table would keep its
// length, but the row at ActionStart's index would hold ActionStop and the result would be false.
// It looks only at rows that exist, so it cannot notice that rows are absent from the end; the
// comparison with Count covers that.
constexpr bool InKeyOrder() {
    // The bound is the table's own length rather than Count, so the loop stays inside the array
    // even when the two differ. The cast of an index is well defined for values past the last key
    // too, because MessageKey has the fixed underlying type uint16_t.
    for (size_t i = 0; i < std::size(kCatalogue); ++i)
        if (kCatalogue[i].key != static_cast<MessageKey>(i)) return false;
    // Getting here means that index and key agree in every row, which also rules out duplicates:
    // two rows at different indexes cannot both match the same key.
    return true;
}
// Count is the last enumerator and no enumerator is given a value of its own, so numbering runs
// from 0 and Count equals the number of keys before it. The array takes its length from its rows,
// so a key added to the enum without a row, or a row left behind after its key is removed, stops
// the build here. Count must therefore stay last in MessageKey, and keys must not be given
// explicit values that leave gaps.
static_assert(std::size(kCatalogue) == static_cast<size_t>(MessageKey::Count),
              "every key has its entry");
// Without this check a misplaced row would still compile, and the program would show one message's
// wording under another's key. Together with the check of the length it guarantees that every key
// below Count has exactly one row, found at its own number.
static_assert(InKeyOrder(), "the entries are in the order of MessageKey");

}  // namespace

// The span takes its length from the array and refers to the table itself, without copying. The
// table has static storage, so the span and the strings its entries point to stay valid as long as
// the program runs. Element i is the entry of the key numbered i, so a caller can walk all keys or
// index by one.
std::span<const MessageWording> MessageCatalogue() { return kCatalogue; }

// A plain index into the table, in constant time and without a range check: key must be a real
// key, below MessageKey::Count, since Count itself is one past the last row. For example,
// StatusStepOf is number 9, so the result is kCatalogue[9] with the wording "Шаг: %1/%2", which
// Message::Russian turns into "Шаг: 5/100" for the arguments 5 and 100. The reference is to the
// table's own entry, so callers may keep it.
const MessageWording& WordingOf(MessageKey key) { return kCatalogue[static_cast<size_t>(key)]; }

}  // namespace orvane
