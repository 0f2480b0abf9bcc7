/*
 * Writes the cell's letter, then passes the status to the hook.
 */
#include "trade/GameHistoryCellView.h"

void GameHistoryCellView::Initialize(GameStatus gameStatus) {
    if (_gameStatus) _gameStatus->SetText(gameStatus == GameStatus::Win ? "W" : "L");
    if (OnShown) OnShown(gameStatus);
}
