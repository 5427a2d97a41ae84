/*
 * Finds what keeps the troop lines from sending soldiers and puts it into words. FindLineFault
 * judges the houses placed on the board, and MendingWords turns its verdict into advice. The fight
 * step and the line-end hint use both, so they judge and speak alike.
 */
#include "content/tutorial/LineWords.h"

#include <algorithm>

#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "content/tutorial/StepBuilder.h"
#include "engine/scene/Object.h"

using namespace engine;
using TemplateSystems::PipeLine;
using TemplateSystems::PipeLineManager;

namespace content {
namespace {

// Whether each point of the house's route lies on the house itself.
bool IsAlone(const PipeLineManager& board, const PipeLine& house) {
    for (const PipeLineManager::Route& route : board.GetPipePaths()) {
        if (route.spawner != &house) continue;
        // A route with no points also counts as alone, since all_of is true for an empty range.
        return std::ranges::all_of(route.points,
                                   [&](const Ref<Object>& point) { return point->GetInParents<PipeLine>() == &house; });
    }
    return true;
}

}  // namespace

LineFault FindLineFault() {
    const PipeLineManager& board = *PipeLineManager::Instance();
    // NoHouse survives only if no placed house is found. A blocked end is never overwritten by a
    // sound house, so one of each gives BlockedEnd in either order.
    LineFault fault = LineFault::NoHouse;
    for (const Ref<PipeLine>& piece : board.GetAllPipes()) {
        if (!piece->IsSpawner() || !piece->IsPlaced()) continue;
        // Tested before the connection, or a house without a pipe could be reported as a blocked
        // end.
        if (IsAlone(board, *piece)) return LineFault::LoneHouse;
        if (piece->IsErrored() || !piece->IsConnected()) fault = LineFault::BlockedEnd;
        if (fault == LineFault::NoHouse) fault = LineFault::None;
    }
    return fault;
}

std::string MendingWords(LineFault fault) {
    switch (fault) {
        case LineFault::None:
            return "";
        case LineFault::NoHouse:
            return "Soldiers come out of a " + Stress("house") + ".\nLay one on the board, and pipes\nfrom its door.";
        case LineFault::LoneHouse:
            return "A house alone sends no soldiers.\nJoin a " + Stress("pipe") + " to its door.";
        case LineFault::BlockedEnd:
            return "A " + Stress("red line") + " sends no soldiers: its\nopen end must face an empty tile\nor the " +
                   Stress("board's edge") + ", never a piece.";
    }
    // Reached only by a value outside the enum.
    return "";
}

}  // namespace content
