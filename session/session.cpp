// SPDX-License-Identifier: GPL-3.0-or-later
// The step driver (see session.h).
#include "session.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/board_memory.h"
#include "core/numtext.h"
#include "core/random.h"
#include "session/field_rules.h"
#include "session/vacuum.h"

namespace orvane {

namespace {
// The step counter wraps instead of overflowing: a counter past 2^31 - 1 is of no use to anyone,
// but it must not be undefined behaviour.
int32_t Increment(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) + 1u); }
int32_t Decrement(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) - 1u); }

constexpr size_t kPotentialIndex = FieldKindIndex(FieldKindId::Potential);
constexpr size_t kLifeIndex = FieldKindIndex(FieldKindId::Life);
}  // namespace

Session::Session(IWindow& window, Rules rules, int threads)
    : window_(window), rules_(rules), threads_(threads), vacuum_(threads) {
    Resize(90, 90);
}

COrvane* Session::CurrentField() const { return fields_[FieldKindIndex(own_.Kind)].get(); }

CovGravityTrue* Session::Potential() const {
    return static_cast<CovGravityTrue*>(fields_[kPotentialIndex].get());
}

std::string Session::LifeRuleText() const { return orvane::LifeRuleText(own_.lifeRule); }

void Session::SetLifeRule(std::string_view text) {
    LifeRuleReading reading = ReadLifeRule(text);
    if (!reading.rule) throw MessageError(std::move(reading.error));
    // The board's states follow the rule at once, so that what it shows is what the rule runs.
    SetBoardStates(own_.board, reading.rule->generationsStates);
    // A period seen under the rule before is no period under another.
    if (*reading.rule != own_.lifeRule) repeat_.Forget();
    own_.lifeRule = *reading.rule;
    window_.ShowLifeRule(LifeRuleText());
}

SessionState Session::Save() const {
    SessionState state{own_, {}};
    if (Potential()) state.Potential = PotentialState::Save(*Potential());
    return state;
}

void Session::Restore(const SessionState& state) {
    // Bringing back a larger board is growing it, weighed as any other growth; the copy is made
    // before it replaces the board's, so a failure changes nothing.
    CheckBoardGrowth(state.board.ColCount, state.board.RowCount, own_.board.ColCount,
                     own_.board.RowCount, static_cast<int64_t>(state.board.Ages.size()),
                     static_cast<int64_t>(own_.board.Ages.size()));
    BoardAndCounters copy = state;
    own_ = std::move(copy);
    window_.ShowLifeRule(LifeRuleText());
    SelectFieldKind(state.Kind);
    // The saved potential field comes back into a field made anew, whichever kind is current.
    fields_[kPotentialIndex] = NewFieldRule(FieldKindId::Potential, rules_, threads_);
    state.Potential.Restore(*Potential());
}

void Session::Resize(int32_t columns, int32_t rows) {
    ResizeBoard(own_.board, columns, rows);
    repeat_.Forget();
}

void Session::Spray() {
    orvane::Spray(own_.board, random_);
    repeat_.Forget();
    window_.RepaintGrid();
}

bool Session::ToggleCell(int32_t column, int32_t row) {
    if (!own_.board.Contains(column, row)) return false;
    repeat_.Forget();
    // A dying cell is not live: it becomes live, as an empty one does.
    const bool live = CellState(own_.board, column, row) != 1;
    SetCellState(own_.board, column, row, live ? 1 : 0);
    return live;
}

void Session::PutLoaded(Board board, CovGravityTrue* read, std::optional<int32_t> stepNo) {
    own_.board = std::move(board);
    // A board file keeps two states: under a rule of more, its cells take them.
    SetBoardStates(own_.board, own_.lifeRule.generationsStates);
    repeat_.Forget();
    if (read && PotentialFieldCurrent()) {
        CovGravityTrue& potential = *Potential();
        potential.G = read->G;
        potential.Time = read->Time;
        if (read->Bodies) {
            // The clusters point into the bodies they are replaced with.
            potential.Clusters.FreeAll();
            potential.Bodies = std::move(read->Bodies);
        }
    }
    if (stepNo) {
        own_.StepNo = *stepNo;
        ShowStepNo();
    }
}

void Session::ClearBoard() {
    own_.board.Cells.Fill(0);
    own_.board.Trail.Fill(0);
    for (TBoolField& plane : own_.board.Ages) plane.Fill(0);
    own_.StepNo = 0;
    repeat_.Forget();
    ShowStepNo();
    for (int panel = 3; panel <= 5; ++panel) window_.SetStatusText(panel, Message());
    window_.RepaintGrid();
}

void Session::SelectFieldKind(FieldKindId kind) {
    const orvane::FieldKind& entry = FieldKindOf(kind);
    window_.ShowFieldKind(kind, Message(entry.caption));
    std::unique_ptr<COrvane>& field = fields_[FieldKindIndex(kind)];
    if (!field || entry.newAtEverySelection) {
        field = NewFieldRule(kind, rules_, threads_, own_.lifeRule);
        if (kind == FieldKindId::Life) lifeFieldRule_ = own_.lifeRule;
    }
    own_.Kind = kind;
    repeat_.Forget();
}

void Session::FollowLifeRule() {
    if (own_.Kind != FieldKindId::Life || lifeFieldRule_ == own_.lifeRule) return;
    fields_[kLifeIndex] = NewFieldRule(FieldKindId::Life, rules_, threads_, own_.lifeRule);
    lifeFieldRule_ = own_.lifeRule;
}

StepReport Session::DoClosingStep(const StepSettings& settings) {
    // The step makes a generation without counting it: the watch's step numbers would no longer
    // count generations.
    repeat_.Forget();
    const int32_t stepNo = own_.StepNo;
    own_.StepNo = Decrement(stepNo);
    try {
        return DoStep(settings);
    } catch (const StepCancelled&) {
        own_.StepNo = stepNo;
        throw;
    }
}

StepReport Session::DoStep(const StepSettings& settings) {
    FollowLifeRule();
    const int32_t stepNo = own_.StepNo;
    own_.StepNo = Increment(own_.StepNo);
    progress_.Report(StepProgress::Quiet, 0, 0);
    progress_.serial.fetch_add(1, std::memory_order_relaxed);
    // The last counts stay for whoever asks how long the step was; only the phase ends.
    struct Quiet {
        StepProgress& progress;
        ~Quiet() { progress.phase.store(StepProgress::Quiet, std::memory_order_relaxed); }
    } quiet{progress_};
    const orvane::FieldKind& kind = FieldKindOf(own_.Kind);
    const bool motion = kind.status == StepStatus::BodyMotion;
    StepContext context{&progress_, &window_};
    context.format = format_;
    context.shown = motion && ShownPotentialStep(settings.showEvery);
    StepCounts counts;
    try {
        const StepCounts last{own_.PrevPopulation, own_.Births, own_.Deaths};
        counts = CurrentField()->Step(own_.board, last, context);
    } catch (const StepCancelled&) {
        // The rule has put back what it changed; the step is not counted either.
        own_.StepNo = stepNo;
        window_.RepaintGrid();
        throw;
    }
    own_.Births = counts.Births;
    own_.Deaths = counts.Deaths;
    if (motion) ShowPotentialStatus(settings.showEvery);
    if (settings.vacuum) vacuum_.Run(own_.board, random_, own_.Births);
    // The vacuum draws random numbers and some kinds keep state besides the layers: their boards
    // never repeat as a board of the cells alone does.
    if (settings.vacuum || !kind.repeatsPassOver)
        repeat_.Forget();
    else
        repeat_.Observe(own_.board, own_.StepNo, counts.Population);
    StepReport report;
    report.shown = Display(counts.Population, settings.showEvery);
    report.stepNo = own_.StepNo;
    report.population = counts.Population;
    if (motion) {
        report.clusters = own_.Births;
    } else {
        report.births = own_.Births;
        report.deaths = own_.Deaths;
    }
    own_.PrevPopulation = counts.Population;
    return report;
}

std::optional<int64_t> NextShownStep(const std::string& showEvery, int32_t stepNo) {
    int32_t n = 0;
    if (!TryStrToInt(showEvery, n) || n == 0) return std::nullopt;
    const int64_t every = n < 0 ? -int64_t{n} : int64_t{n};
    const int64_t remainder = (int64_t{stepNo} % every + every) % every;
    return int64_t{stepNo} - remainder + every;
}

int64_t Session::PassOverRepeats(const StepSettings& settings, int64_t limit) {
    const int64_t period = repeat_.Period();
    if (period == 0 || settings.vacuum) return 0;
    const int64_t stepNo = own_.StepNo;
    int64_t room = std::min(limit, int64_t{std::numeric_limits<int32_t>::max()} - stepNo);
    if (const std::optional<int64_t> shown = NextShownStep(settings.showEvery, own_.StepNo))
        room = std::min(room, *shown - 1 - stepNo);
    if (room < period) return 0;
    const int64_t passed = room / period * period;
    own_.StepNo = static_cast<int32_t>(stepNo + passed);
    return passed;
}

bool Session::ShownPotentialStep(const std::string& showEvery) const {
    int32_t N = 0;
    return TryStrToInt(showEvery, N) && N != 0 && int64_t{own_.StepNo} % N == 0;
}

void Session::ShowPotentialStatus(const std::string& showEvery) {
    // A zero period has no remainder to take; 64-bit arithmetic keeps StepNo mod -1 and
    // N - remainder defined for every 32-bit input.
    const int64_t N = StrToInt(showEvery);
    if (N == 0) throw MessageError(Message(MessageKey::DivisionByZero));
    const int64_t remainder = static_cast<int64_t>(own_.StepNo) % N;
    window_.SetStatusText(0, Message(MessageKey::StatusStepOf, {own_.StepNo, N - remainder}));
    if (remainder != 0) return;

    window_.SetStatusText(3, Message(MessageKey::StatusTime,
                                     {FormatSci(Potential()->Time, 5, format_)}));
    // Taken within the step, which knew from the same text that it was a shown one.
    const CovGravityTrue::Totals& t = Potential()->ShownStepTotals().value();
    window_.SetStatusText(4, Message(MessageKey::StatusEnergy, {FormatSci(t.E, 6, format_)}));
    window_.SetStatusText(5, Message(MessageKey::StatusMomentum,
                                     {FormatSci(t.Px, 3, format_), FormatSci(t.Py, 3, format_)}));
}

void Session::ShowStepNo() {
    window_.SetStatusText(0, Message(MessageKey::StatusStep, {own_.StepNo}));
}

void Session::ShowLoadedTime(double time) {
    window_.SetStatusText(3, Message(MessageKey::StatusTime, {FormatSci(time, 4, format_)}));
}

void Session::ShowLoadNote(const Message& note) { window_.SetStatusText(2, note); }

void Session::ShowNoFigures() {
    for (int panel = 1; panel <= 2; ++panel)
        window_.SetStatusText(panel, Message(kInitialStatusTexts[panel]));
}

StepFigures Session::Figures(int32_t population) const {
    StepFigures f;
    f.StepNo = own_.StepNo;
    f.Kind = own_.Kind;
    f.Population = population;
    f.Births = own_.Births;
    f.Deaths = own_.Deaths;
    if (FieldKindOf(own_.Kind).status == StepStatus::BodyMotion) {
        // The step has just written these sums to the status bar: they are not summed again.
        const CovGravityTrue::Totals& totals = Potential()->ShownStepTotals().value();
        f.Time = Potential()->Time;
        f.Energy = totals.E;
        f.MomentumX = totals.Px;
        f.MomentumY = totals.Py;
    }
    return f;
}

bool Session::Display(int32_t population, const std::string& showEvery) {
    int32_t n = 0;
    if (!TryStrToInt(showEvery, n) || n == 0) return false;
    if (n != -1 && own_.StepNo % n != 0) return false;

    const int32_t blue = random_.NextInt(255);
    const int32_t green = random_.NextInt(255);
    const int32_t red = ((own_.StepNo % 255) + 255) % 255;
    window_.SetIndicatorColor(static_cast<TColor>(red + 256 * green + 65536 * blue));
    window_.RepaintGrid();
    if (onShownStep_) onShownStep_(*this);

    window_.SetStatusText(0, Message(MessageKey::StatusStep, {own_.StepNo}));
    window_.SetStatusText(1, Message(MessageKey::StatusPopulation, {population}));
    if (window_.WantsStepFigures()) window_.StepShown(Figures(population));
    if (FieldKindOf(own_.Kind).status == StepStatus::BodyMotion) {
        window_.SetStatusText(2, Message(MessageKey::StatusClusters, {own_.Births}));
        return true;
    }
    window_.SetStatusText(2,
                          Message(MessageKey::StatusBirthsDeaths,
                                  {own_.Births, own_.Deaths, int64_t{own_.Births} - own_.Deaths}));
    if (own_.PrevPopulation == 0 && population > 0)
        window_.SetStatusText(3, Message(MessageKey::StatusBirthStep, {own_.StepNo}));
    else if (own_.PrevPopulation > 0 && population == 0)
        window_.SetStatusText(4, Message(MessageKey::StatusDeathStep, {own_.StepNo}));
    else if (own_.PrevPopulation == population && population != 0)
        window_.SetStatusText(5, Message(MessageKey::StatusStationaryStep, {own_.StepNo}));
    return true;
}

}  // namespace orvane
