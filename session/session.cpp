// The step driver (see session.h).
#include "session.h"

#include <stdexcept>

#include "core/board_memory.h"
#include "core/numtext.h"
#include "core/random.h"
#include "fields/gravity.h"
#include "fields/gravity_fast.h"
#include "fields/life.h"
#include "fields/life_fast.h"
#include "session/vacuum.h"

namespace orvane {

const char* const kCaptionLife = "Orvane - Orvane \"ЖИЗНЬ\"";
const char* const kCaptionGravity = "Orvane - Orvane \"ГРАВИТАЦИЯ\"";
const char* const kCaptionPotential = "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\"";

namespace {
// The step counter wraps instead of overflowing: a counter past 2^31 - 1 is of no use to anyone,
// but it must not be undefined behaviour.
int32_t Increment(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) + 1u); }
int32_t Decrement(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) - 1u); }

template <class Plain, class Fast>
std::unique_ptr<COrvane> NewCellRule(Rules rules, int threads) {
    if (rules == Rules::Plain) return std::make_unique<Plain>();
    return std::make_unique<Fast>(threads);
}
}  // namespace

Session::Session(IWindow& window, Rules rules, int threads)
    : window_(window), rules_(rules), threads_(threads) {
    Resize(90, 90);
}

COrvane* Session::CurrentField() const {
    switch (kind_) {
        case FieldKindId::Life: return life_.get();
        case FieldKindId::Gravity: return gravity_.get();
        case FieldKindId::Potential: return potential_.get();
    }
    return nullptr;
}

std::unique_ptr<CovGravityTrue> Session::NewPotentialField() const {
    return std::make_unique<CovGravityTrue>(rules_, threads_);
}

SessionState Session::Save() const {
    SessionState state{board_, stepNo_, prevPopulation_, births_, deaths_, kind_, {}};
    if (potential_) state.Potential = PotentialState::Save(*potential_);
    return state;
}

void Session::Restore(const SessionState& state) {
    // Bringing back a larger board is growing it, weighed as any other growth; the copy is made
    // before it replaces the board's, so a failure changes nothing.
    CheckBoardGrowth(state.board.ColCount, state.board.RowCount, board_.ColCount, board_.RowCount);
    Board copy = state.board;
    board_ = std::move(copy);
    stepNo_ = state.StepNo;
    prevPopulation_ = state.PrevPopulation;
    births_ = state.Births;
    deaths_ = state.Deaths;
    SelectFieldKind(state.Kind);
    if (state.Kind != FieldKindId::Potential) potential_ = NewPotentialField();
    state.Potential.Restore(*potential_);
}

void Session::Resize(int32_t columns, int32_t rows) { ResizeBoard(board_, columns, rows); }

void Session::Spray() {
    orvane::Spray(board_, SharedRandom());
    window_.RepaintGrid();
}

bool Session::ToggleCell(int32_t column, int32_t row) {
    if (!board_.Contains(column, row)) return false;
    TBoolField::CellRef cell = board_.Cells[column][row];
    cell = !cell;
    return cell;
}

void Session::PutLoaded(Board board, CovGravityTrue* read, std::optional<int32_t> stepNo) {
    board_ = std::move(board);
    if (read && PotentialFieldCurrent()) {
        potential_->G = read->G;
        potential_->Time = read->Time;
        if (read->Bodies) {
            // The clusters point into the bodies they are replaced with.
            potential_->Clusters.FreeAll();
            potential_->Bodies = std::move(read->Bodies);
        }
    }
    if (stepNo) {
        stepNo_ = *stepNo;
        ShowStepNo();
    }
}

void Session::ClearBoard() {
    board_.Cells.Fill(0);
    board_.Trail.Fill(0);
    stepNo_ = 0;
    ShowStepNo();
    for (int panel = 3; panel <= 5; ++panel) window_.SetStatusText(panel, "");
    window_.RepaintGrid();
}

void Session::SelectFieldKind(FieldKindId kind) {
    switch (kind) {
        case FieldKindId::Life:
            window_.ShowFieldKind(kind, kCaptionLife);
            if (!life_) life_ = NewCellRule<CovLife, CovLifeFast>(rules_, threads_);
            break;
        case FieldKindId::Gravity:
            window_.ShowFieldKind(kind, kCaptionGravity);
            if (!gravity_) gravity_ = NewCellRule<CovGravity, CovGravityFast>(rules_, threads_);
            break;
        case FieldKindId::Potential:
            window_.ShowFieldKind(kind, kCaptionPotential);
            potential_ = NewPotentialField();
            break;
    }
    kind_ = kind;
}

void Session::DoClosingStep(const StepSettings& settings) {
    const int32_t stepNo = stepNo_;
    stepNo_ = Decrement(stepNo);
    try {
        DoStep(settings);
    } catch (const StepCancelled&) {
        stepNo_ = stepNo;
        throw;
    }
}

void Session::DoStep(const StepSettings& settings) {
    const int32_t stepNo = stepNo_;
    stepNo_ = Increment(stepNo_);
    progress_.Report(StepProgress::Quiet, 0, 0);
    progress_.serial.fetch_add(1, std::memory_order_relaxed);
    // The last counts stay for whoever asks how long the step was; only the phase ends.
    struct Quiet {
        StepProgress& progress;
        ~Quiet() { progress.phase.store(StepProgress::Quiet, std::memory_order_relaxed); }
    } quiet{progress_};
    StepContext context{&progress_, &window_};
    context.shown = PotentialFieldCurrent() && ShownPotentialStep(settings.showEvery);
    StepCounts counts;
    try {
        counts = CurrentField()->Step(board_, {prevPopulation_, births_, deaths_}, context);
    } catch (const StepCancelled&) {
        // The rule has put back what it changed; the step is not counted either.
        stepNo_ = stepNo;
        window_.RepaintGrid();
        throw;
    }
    births_ = counts.Births;
    deaths_ = counts.Deaths;
    if (PotentialFieldCurrent()) ShowPotentialStatus(settings.showEvery);
    if (settings.vacuum) orvane::Vacuum(board_, SharedRandom(), births_);
    Display(counts.Population, settings.showEvery);
    prevPopulation_ = counts.Population;
}

bool Session::ShownPotentialStep(const std::string& showEvery) const {
    int32_t N = 0;
    return TryStrToInt(showEvery, N) && N != 0 && int64_t{stepNo_} % N == 0;
}

void Session::ShowPotentialStatus(const std::string& showEvery) {
    // A zero period has no remainder to take; 64-bit arithmetic keeps StepNo mod -1 and
    // N - remainder defined for every 32-bit input.
    const int64_t N = StrToInt(showEvery);
    if (N == 0) throw std::runtime_error("Division by zero");
    const int64_t remainder = static_cast<int64_t>(stepNo_) % N;
    window_.SetStatusText(0, "Шаг: " + IntToStr(stepNo_) + "/" + IntToStr(N - remainder));
    if (remainder != 0) return;

    window_.SetStatusText(3, "Время: " + FormatSci(potential_->Time, 5));
    // Taken within the step, which knew from the same text that it was a shown one.
    const CovGravityTrue::Totals& t = potential_->ShownStepTotals().value();
    window_.SetStatusText(4, "Энер: " + FormatSci(t.E, 6));
    window_.SetStatusText(5, "Имп.: " + FormatSci(t.Px, 3) + " " + FormatSci(t.Py, 3));
}

void Session::ShowStepNo() { window_.SetStatusText(0, "Шаг: " + IntToStr(stepNo_)); }

void Session::ShowLoadedTime(double time) {
    window_.SetStatusText(3, "Время: " + FormatSci(time, 4));
}

void Session::ShowLoadNote(const std::string& note) { window_.SetStatusText(2, note); }

StepFigures Session::Figures(int32_t population) const {
    StepFigures f;
    f.StepNo = stepNo_;
    f.Kind = kind_;
    f.Population = population;
    f.Births = births_;
    f.Deaths = deaths_;
    if (PotentialFieldCurrent()) {
        // The step has just written these sums to the status bar: they are not summed again.
        const CovGravityTrue::Totals& totals = potential_->ShownStepTotals().value();
        f.Time = potential_->Time;
        f.Energy = totals.E;
        f.MomentumX = totals.Px;
        f.MomentumY = totals.Py;
    }
    return f;
}

void Session::Display(int32_t population, const std::string& showEvery) {
    int32_t n = 0;
    if (!TryStrToInt(showEvery, n) || n == 0) return;
    if (n != -1 && stepNo_ % n != 0) return;

    const int32_t blue = SharedRandom().NextInt(255);
    const int32_t green = SharedRandom().NextInt(255);
    const int32_t red = ((stepNo_ % 255) + 255) % 255;
    window_.SetIndicatorColor(static_cast<TColor>(red + 256 * green + 65536 * blue));
    window_.RepaintGrid();
    if (onShownStep_) onShownStep_(*this);

    window_.SetStatusText(0, "Шаг: " + IntToStr(stepNo_));
    window_.SetStatusText(1, "Популяция (шт.): " + IntToStr(population));
    if (window_.WantsStepFigures()) window_.StepShown(Figures(population));
    if (PotentialFieldCurrent()) {
        window_.SetStatusText(2, "Составнх объектов (шт.): " + IntToStr(births_));
        return;
    }
    window_.SetStatusText(2, "Рождаемость (шт.): " + IntToStr(births_) + ", смертность (шт.): " +
                                 IntToStr(deaths_) + ", прирост (шт.): " +
                                 IntToStr(int64_t{births_} - deaths_));
    if (prevPopulation_ == 0 && population > 0)
        window_.SetStatusText(3, "Зарождение (шаг.): " + IntToStr(stepNo_));
    else if (prevPopulation_ > 0 && population == 0)
        window_.SetStatusText(4, "Смерть (шаг.): " + IntToStr(stepNo_));
    else if (prevPopulation_ == population && population != 0)
        window_.SetStatusText(5, "Стационар (шаг.): " + IntToStr(stepNo_));
}

}  // namespace orvane
