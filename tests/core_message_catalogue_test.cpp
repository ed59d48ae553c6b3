// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's Russian, pinned in one place: every key's wording with sample arguments. The
// other library tests compare messages by key and arguments, so that a changed wording is changed
// here (and in the window's translation) and nowhere else.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/message.h"

using namespace orvane;

namespace {

using K = MessageKey;

struct Pinned {
    Message message;
    const char* russian;
};

// One row a key, in the catalogue's order. Each row's arguments are plain texts, so that a row
// depends on its own key's wording only.
const Pinned kPinned[] = {
    {Message(K::Text, {"No such file or directory"}), "No such file or directory"},
    {Message(K::StatusStepTitle), "Шаг:"},
    {Message(K::StatusPopulationTitle), "Популяция:"},
    {Message(K::StatusBirthsDeathsTitle), "Рождаемость и Смертность за шаг"},
    {Message(K::StatusBirthTitle), "Зарождение:"},
    {Message(K::StatusDeathTitle), "Смерть:"},
    {Message(K::StatusStationaryTitle), "Стационар:"},
    {Message(K::StatusPointerTitle), "XY:"},
    {Message(K::StatusStep, {42}), "Шаг: 42"},
    {Message(K::StatusStepOf, {"-2147483648", "-1"}), "Шаг: -2147483648/-1"},
    {Message(K::StatusPopulation, {3}), "Популяция (шт.): 3"},
    {Message(K::StatusClusters, {0}), "Составнх объектов (шт.): 0"},
    {Message(K::StatusBirthsDeaths, {2, 1, 1}),
     "Рождаемость (шт.): 2, смертность (шт.): 1, прирост (шт.): 1"},
    {Message(K::StatusBirthStep, {1}), "Зарождение (шаг.): 1"},
    {Message(K::StatusDeathStep, {2}), "Смерть (шаг.): 2"},
    {Message(K::StatusStationaryStep, {5}), "Стационар (шаг.): 5"},
    {Message(K::StatusTime, {"1,235E+002"}), "Время: 1,235E+002"},
    {Message(K::StatusEnergy, {"2.31250E+000"}), "Энер: 2.31250E+000"},
    {Message(K::StatusMomentum, {"3.00E+000", "-5.00E-001"}), "Имп.: 3.00E+000 -5.00E-001"},
    {Message(K::PatternRuleSelected, {"B36/S23"}), "Выбрано правило образца B36/S23"},
    {Message(K::PatternRuleKept, {"B3/S2?", Message(K::LifeRuleBadChar, {6, "?"})}),
     "Правило образца «B3/S2?» не выбрано: на месте 6 не может стоять «?»"},
    {Message(K::PatternTorusNotTaken, {64, 32, 90, 90}),
     "Размер поля 90 x 90 не изменён, хотя в файле тор 64 x 32"},
    {Message(K::NotesJoined, {"a", "b"}), "a; b"},
    {Message(K::BoardFileDropsRule, {"B36/S23"}),
     "В файле поля (.ov) правило не хранится: правило B36/S23 не будет сохранено, только клетки."},
    {Message(K::CaptionLife), "Orvane - Orvane \"ЖИЗНЬ\""},
    {Message(K::CaptionGravity), "Orvane - Orvane \"ГРАВИТАЦИЯ\""},
    {Message(K::CaptionPotential), "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\""},
    {Message(K::CaptionFile, {"/tmp/small.ov"}), "Orvane - файл /tmp/small.ov"},
    {Message(K::MenuKindPotential), "&Потенциальное поле"},
    {Message(K::MenuKindLife), "&Жизнь"},
    {Message(K::MenuKindGravity), "&Гравитация"},
    {Message(K::ActionStep), "&Шаг"},
    {Message(K::ActionStart), "&Старт"},
    {Message(K::ActionStop), "&Стоп"},
    {Message(K::ActionWait), "ЖДИ"},
    {Message(K::ActionLoad), "&Загрузить"},
    {Message(K::SetUpGravityCaption), "Ввод Гравитационной постоянной"},
    {Message(K::SetUpGravityPrompt), "G="},
    {Message(K::SetUpPointCaption, {0, 5}), "Запрос данных для точки 0, 5"},
    {Message(K::SetUpName), "Имя:"},
    {Message(K::SetUpColor), "Выберите Цвет"},
    {Message(K::SetUpMass), "Масса:"},
    {Message(K::SetUpZeroMass), "Масса не может быть нулевой. Масса:"},
    {Message(K::SetUpVelocityX), "Скорость по оси X:"},
    {Message(K::SetUpVelocityY), "Скорость по оси Y:"},
    {Message(K::SetUpNoOneToAsk), "Установке некого спросить"},
    {Message(K::FilterBoard), "Файлы Orvane (*.ov)"},
    {Message(K::FilterLife), "Образцы Life 1.05 и 1.06 (*.lif)"},
    {Message(K::FilterRle), "Образцы RLE (*.rle)"},
    {Message(K::FilterCells), "Образцы в виде текста (*.cells)"},
    {Message(K::FilterPng), "Изображения PNG (*.png)"},
    {Message(K::FilterSvg), "Рисунки SVG (*.svg)"},
    {Message(K::FilterGif), "Анимация GIF (*.gif)"},
    {Message(K::ChartStep), "Шаг"},
    {Message(K::ChartTime), "Время"},
    {Message(K::ChartPopulation), "Популяция"},
    {Message(K::ChartBirths), "Рождаемость"},
    {Message(K::ChartDeaths), "Смертность"},
    {Message(K::ChartEnergy), "Энергия"},
    {Message(K::ChartMomentum), "Импульс"},
    {Message(K::ChartClusters), "Составные объекты"},
    {Message(K::StepCancelled), "Шаг прерван"},
    {Message(K::DivisionByZero), "Division by zero"},
    {Message(K::NotInteger, {"abc"}), "'abc' is not a valid integer value"},
    {Message(K::NotFloat, {"1e309"}), "'1e309' is not a valid floating point value"},
    {Message(K::NotCp1251, {"Ω"}), "Символ 'Ω' нельзя сохранить в кодировке Windows-1251"},
    {Message(K::NoCp1251Conversion), "Windows-1251 conversion unavailable"},
    {Message(K::LifeRuleUnreadable, {"B3/S2x", "не то"}),
     "«B3/S2x» не правило игры «Жизнь» (вида B3/S23 или 23/3): не то"},
    {Message(K::LifeRuleEmpty), "текст пуст"},
    {Message(K::LifeRuleBadChar, {"6", "x"}), "на месте 6 не может стоять «x»"},
    {Message(K::LifeRuleNoSlash), "нет «/» между выживанием и рождением"},
    {Message(K::LifeRuleLetterNotForCount, {5, "z", 5}),
     "на месте 5 буква «z» не может стоять после числа соседей 5"},
    {Message(K::LifeRuleLettersNeedMoore),
     "буквы расположения соседей бывают только в окрестности Мура, без V и H"},
    {Message(K::LifeRuleCountBeyondNeighbourhood, {2, 5, 4}),
     "на месте 2 число соседей 5, а в этой окрестности их не больше 4"},
    {Message(K::LifeRuleStatesOutOfRange, {"257", 256}), "число состояний 257 не от 2 до 256"},
    {Message(K::LifeRuleGenerationsBirthZero, {3}),
     "на месте 3 рождение при 0 соседях, а в правилах Generations его не бывает"},
    {Message(K::LifeRuleFamilyUnsupported, {"MAP"}), "правила вида MAP не поддерживаются"},
    {Message(K::LifeRuleMapLength, {7}), "после MAP 7 знаков base64, а нужно 6, 22 или 86"},
    {Message(K::LifeRuleGridNotTorus, {"P"}),
     "из ограниченных полей поддерживается только тор (:T), а не «:P»"},
    {Message(K::LifeRuleTorusNoSide), "после «:T» нет размера тора"},
    {Message(K::LifeRuleTorusSideOutOfRange, {"0", 2147483647}),
     "сторона тора 0 не от 1 до 2147483647"},
    {Message(K::BoardSizeNotPositive, {0, 2}), "Размер поля должен быть положительным: 0 x 2"},
    {Message(K::BoardNoMemory, {2147483646, 2147483646}),
     "Недостаточно памяти для поля 2147483646 x 2147483646 ячеек"},
    {Message(K::BoardBeyondMemory, {4000, 4000, 8, 4, 3000}),
     "Поле 4000 x 4000 не поместится в память: ему нужно 8 МиБ, а полю можно отдать 4 МиБ "
     "(половину доступной памяти); наибольшее квадратное поле сейчас — 3000 x 3000"},
    {Message(K::LoadNoMemory, {"/tmp/big.ov"}),
     "Недостаточно памяти для загрузки файла /tmp/big.ov"},
    {Message(K::NoMemory), "Недостаточно памяти"},
    {Message(K::WriteNoMemory, {"/tmp/big.ov"}),
     "Недостаточно памяти для записи файла /tmp/big.ov"},
    {Message(K::FileOpenFailed, {"/tmp/none.ov", "No such file or directory"}),
     "Не удалось открыть файл /tmp/none.ov: No such file or directory"},
    {Message(K::FileReadFailed, {"/dev/fd/3", "Input/output error"}),
     "Не удалось прочитать файл /dev/fd/3: Input/output error"},
    {Message(K::FileWriteFailed, {"/tmp/keep.ov", "File too large"}),
     "Не удалось записать файл /tmp/keep.ov: File too large"},
    {Message(K::NotRegularFile, {"каталог"}), "это не обычный файл (каталог)"},
    {Message(K::FileTooLarge, {"4 МиБ", "3 МиБ"}),
     "файл слишком велик (4 МиБ), прочитать можно не больше 3 МиБ"},
    {Message(K::MoreDataThanAllowed, {"1000 байт"}),
     "данных больше, чем можно прочитать (1000 байт)"},
    {Message(K::ReadOnlyNotReplaced), "файл только для чтения, он не заменён"},
    {Message(K::KindPipe), "канал"},
    {Message(K::KindCharDevice), "символьное устройство"},
    {Message(K::KindBlockDevice), "блочное устройство"},
    {Message(K::KindFolder), "каталог"},
    {Message(K::KindSocket), "сокет"},
    {Message(K::SizeBytes, {1001}), "1001 байт"},
    {Message(K::SizeMiB, {4}), "4 МиБ"},
    {Message(K::FileEndedEarly, {"нет строки 7 (G)"}),
     "Файл кончился раньше времени: нет строки 7 (G)"},
    {Message(K::BoardFileBadSize, {"3", "-2"}),
     "Неверный размер поля в файле: 3 x -2 (оба числа должны быть положительными)"},
    {Message(K::LayerBrokenOff, {"Cells", 2, 2}), "блок Cells оборван в строке поля 2 из 2"},
    {Message(K::MissingLine, {7, "G"}), "нет строки 7 (G)"},
    {Message(K::BodyPart, {1, 1, "AY"}), "тело 1 из 1: AY"},
    {Message(K::PartStepNo), "номер шага"},
    {Message(K::PartTime), "время"},
    {Message(K::PartBodyCount), "число тел"},
    {Message(K::PartName), "имя"},
    {Message(K::PartColor), "цвет"},
    {Message(K::PartMass), "масса"},
    {Message(K::BodyZeroMass, {2, "Б", 22, 28}),
     "Тело 2 («Б», запись со строки 22) имеет нулевую массу (строка 28)"},
    {Message(K::PatternLine, {3, "неверный счётчик повторов в RLE"}),
     "Строка 3: неверный счётчик повторов в RLE"},
    {Message(K::CharCode, {192}), "с кодом 192"},
    {Message(K::RleNoHeader), "В файле нет заголовка RLE «x = ширина, y = высота»"},
    {Message(K::RleBadHeader), "неверный заголовок RLE, ожидается «x = ширина, y = высота»"},
    {Message(K::RleBadCount), "неверный счётчик повторов в RLE"},
    {Message(K::RleBadChar, {"«%»"}), "недопустимый знак «%» в RLE"},
    {Message(K::Life106BadLine), "ожидались два целых числа «x y» (Life 1.06)"},
    {Message(K::PlainBadChar, {"«X»"}),
     "недопустимый знак «X» в образце, допустимы «.», «O» и «*»"},
    {Message(K::PatternSideTooLong, {2147483647}),
     "образец не помещается на поле: сторона поля не может быть больше 2147483647 ячеек"},
    {Message(K::PatternTooLarge, {"3000000000", 2, 2147483647}),
     "Образец не помещается на поле: ему нужно поле 3000000000 x 2 ячеек, а сторона поля не "
     "может быть больше 2147483647 ячеек"},
    {Message(K::PatternTextEmpty), "В тексте нет ни одной живой клетки"},
    {Message(K::PatternLargerThanBoard, {91, 1, 90, 90}),
     "Образец 91 x 1 ячеек больше поля 90 x 90 ячеек"},
    {Message(K::PatternBeyondMemory, {30001, 1, 1, 0}),
     "Образец 30001 x 1 ячеек не поместится в память: ему нужно 1 МиБ, а можно отдать 0 МиБ "
     "(половину доступной памяти)"},
    {Message(K::PngTooLarge, {"2147483648", 1}),
     "Изображение 2147483648 x 1 пикселей не может быть записано в PNG"},
    {Message(K::PngFailed, {"Invalid IHDR data"}),
     "Не удалось построить изображение PNG: Invalid IHDR data"},
    {Message(K::GifFrameTooLarge, {4100, 8, 4096}),
     "Кадр анимации 4100 x 8 пикселей больше допустимого: сторона кадра не может быть больше "
     "4096 пикселей"},
    {Message(K::GifFailed, {"код 7"}), "Не удалось построить анимацию GIF: код 7"},
    {Message(K::GifErrorCode, {7}), "код 7"},
    {Message(K::SvgTooLarge, {65536, 300, 300}),
     "В SVG записываются только поля не больше 65536 ячеек (например, 256 x 256), а в этом поле "
     "300 x 300; запишите его в PNG"},
    {Message(K::PictureSideTooLong,
             {4100, 8, "GIF", 4096, "самый большой размер клетки, который помещается: 2"}),
     "Изображение 4100 x 8 пикселей не поместится в GIF: сторона не может быть больше 4096 "
     "пикселей; самый большой размер клетки, который помещается: 2"},
    {Message(K::PictureBeyondMemory,
             {900, 900, 3, 2, "самый большой размер клетки, который помещается: 8"}),
     "Изображение 900 x 900 пикселей не поместится в память: ему нужно 3 МиБ, а изображению "
     "можно отдать 2 МиБ; самый большой размер клетки, который помещается: 8"},
    {Message(K::FittingCellSize, {8}), "самый большой размер клетки, который помещается: 8"},
    {Message(K::NothingFits), "оно не поместится даже при одном пикселе на клетку"},
};

}  // namespace

TEST(MessageCatalogue, EveryKeysRussianIsTheOnePinnedHere) {
    std::set<MessageKey> pinned;
    for (const Pinned& p : kPinned) {
        EXPECT_EQ(p.message.Russian(), p.russian) << WordingOf(p.message.Key()).id;
        EXPECT_TRUE(pinned.insert(p.message.Key()).second)
            << "pinned twice: " << WordingOf(p.message.Key()).id;
    }
    for (const MessageWording& w : MessageCatalogue())
        EXPECT_TRUE(pinned.count(w.key)) << "no Russian pinned for " << w.id;
}
