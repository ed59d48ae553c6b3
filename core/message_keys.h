// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the message catalogue: one for every text the libraries show. Each key's id and
// Russian wording are in message_catalogue.cpp, in this order; the window's English for each is
// in ui/i18n/orvane_en.ts, found by the id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvane {

enum class MessageKey : uint16_t {
    // A text from outside the catalogue (its one argument), worded as itself.
    Text,

    // The status panels: their texts at start-up, a step's figures, a loaded pattern's note.
    StatusStepTitle,
    StatusPopulationTitle,
    StatusBirthsDeathsTitle,
    StatusBirthTitle,
    StatusDeathTitle,
    StatusStationaryTitle,
    StatusPointerTitle,
    StatusStep,
    StatusStepOf,
    StatusPopulation,
    StatusClusters,
    StatusBirthsDeaths,
    StatusBirthStep,
    StatusDeathStep,
    StatusStationaryStep,
    StatusTime,
    StatusEnergy,
    StatusMomentum,
    PatternRuleSelected,
    PatternRuleKept,
    PatternTorusNotTaken,
    NotesJoined,
    BoardFileDropsRule,

    // The window's caption, the field kinds' menu items and the captions of the actions a run
    // changes.
    CaptionLife,
    CaptionGravity,
    CaptionPotential,
    CaptionFile,
    MenuKindPotential,
    MenuKindLife,
    MenuKindGravity,
    ActionStep,
    ActionStart,
    ActionStop,
    ActionWait,
    ActionLoad,

    // The potential field's set-up.
    SetUpGravityCaption,
    SetUpGravityPrompt,
    SetUpPointCaption,
    SetUpName,
    SetUpColor,
    SetUpMass,
    SetUpZeroMass,
    SetUpVelocityX,
    SetUpVelocityY,
    SetUpNoOneToAsk,

    // The file dialogs' filters and the chart's titles.
    FilterBoard,
    FilterLife,
    FilterRle,
    FilterCells,
    FilterPng,
    FilterSvg,
    FilterGif,
    ChartStep,
    ChartTime,
    ChartPopulation,
    ChartBirths,
    ChartDeaths,
    ChartEnergy,
    ChartMomentum,
    ChartClusters,

    // Steps, numbers and names.
    StepCancelled,
    DivisionByZero,
    NotInteger,
    NotFloat,
    NotCp1251,
    NoCp1251Conversion,

    // Life's rule as text.
    LifeRuleUnreadable,
    LifeRuleEmpty,
    LifeRuleBadChar,
    LifeRuleNoSlash,
    LifeRuleLetterNotForCount,
    LifeRuleLettersNeedMoore,
    LifeRuleCountBeyondNeighbourhood,
    LifeRuleStatesOutOfRange,
    LifeRuleGenerationsBirthZero,
    LifeRuleFamilyUnsupported,
    LifeRuleMapLength,
    LifeRuleGridNotTorus,
    LifeRuleTorusNoSide,
    LifeRuleTorusSideOutOfRange,

    // The board and the memory.
    BoardSizeNotPositive,
    BoardNoMemory,
    BoardBeyondMemory,
    LoadNoMemory,
    NoMemory,
    WriteNoMemory,

    // Reading and writing files: the failure, and the reasons that are not the system's.
    FileOpenFailed,
    FileReadFailed,
    FileWriteFailed,
    NotRegularFile,
    FileTooLarge,
    MoreDataThanAllowed,
    ReadOnlyNotReplaced,
    KindPipe,
    KindCharDevice,
    KindBlockDevice,
    KindFolder,
    KindSocket,
    SizeBytes,
    SizeMiB,

    // The board file.
    FileEndedEarly,
    BoardFileBadSize,
    LayerBrokenOff,
    MissingLine,
    BodyPart,
    PartStepNo,
    PartTime,
    PartBodyCount,
    PartName,
    PartColor,
    PartMass,
    BodyZeroMass,

    // The pattern files.
    PatternLine,
    CharCode,
    RleNoHeader,
    RleBadHeader,
    RleBadCount,
    RleBadChar,
    Life106BadLine,
    PlainBadChar,
    PatternSideTooLong,
    PatternTooLarge,
    PatternTextEmpty,
    PatternLargerThanBoard,
    PatternBeyondMemory,

    // Pictures and animations.
    PngTooLarge,
    PngFailed,
    GifFrameTooLarge,
    GifFailed,
    GifErrorCode,
    SvgTooLarge,
    PictureSideTooLong,
    PictureBeyondMemory,
    FittingCellSize,
    NothingFits,

    Count
};

/// A key's entry in the catalogue: its id (stable, the translation's context) and its Russian
/// wording, the text the program shows.
struct MessageWording {
    MessageKey key;
    const char* id;
    const char* russian;
};

/// Every key's entry, in the order of MessageKey.
std::span<const MessageWording> MessageCatalogue();
/// The entry of key.
const MessageWording& WordingOf(MessageKey key);

}  // namespace orvane
