/*
 * Keeps a current, previous and best score per string id in one loaded record. A round starts with
 * InitScore, grows through IncreaseScore and is settled by RecordScoreWithCheckBest, which must
 * run before the next InitScore clears the current score. An unknown id is reported to the user
 * and then reads as 0 or false.
 */
#include "state/ScoreManager.h"

#include "data/ScoreData.h"
#include "state/RecordLists.h"
#include "state/ManagerSupport.h"

ScoreManager* ScoreManager::getInstance() {
    static ScoreManager* const instance = new ScoreManager();
    return instance;
}

void ScoreManager::InitData() {
    ReplaceRecord(pScoreData, "S_D");
    bBestScoreShareNudge = false;
}

ScoreItem* ScoreManager::GetScoreItem(const std::string& id) const {
    if (!pScoreData) return nullptr;
    for (ScoreItem* item : Items<ScoreItem>(pScoreData->arScoreList))
        if (item->Score_Id == id) return item;
    return nullptr;
}

ScoreItem* ScoreManager::FindOrReport(const std::string& id) const {
    ScoreItem* item = GetScoreItem(id);
    if (!item) ReportMissing("score", id);
    return item;
}

double ScoreManager::GetNowScore(const std::string& id) const {
    const ScoreItem* item = FindOrReport(id);
    return item ? item->Now_Score : 0;
}

double ScoreManager::GetPrevScore(const std::string& id) const {
    const ScoreItem* item = FindOrReport(id);
    return item ? item->Prev_Score : 0;
}

double ScoreManager::GetBestScore(const std::string& id) const {
    const ScoreItem* item = FindOrReport(id);
    return item ? item->Best_Score : 0;
}

// A tie counts as better here, unlike in RecordScoreWithCheckBest.
bool ScoreManager::IsBetterScorePrevScore(const std::string& id) const {
    const ScoreItem* item = FindOrReport(id);
    return item && item->Prev_Score <= item->Now_Score;
}

// Moves the last result aside before zeroing it: a current score of 120 becomes the previous one
// and counting restarts at 0. The best score is untouched, and the nudge flag is cleared even for
// an unknown id.
void ScoreManager::InitScore(const std::string& id) {
    bBestScoreShareNudge = false;
    ScoreItem* item = FindOrReport(id);
    if (!item) return;
    item->Prev_Score = item->Now_Score;
    item->Now_Score = 0;
}

void ScoreManager::IncreaseScore(const std::string& id, double amount) {
    if (ScoreItem* item = FindOrReport(id)) item->Now_Score += amount;
}

bool ScoreManager::RecordScoreWithCheckBest(const std::string& id) {
    ScoreItem* item = FindOrReport(id);
    if (!item || item->Now_Score <= item->Best_Score) return false;   // a tie is no new best
    item->Best_Score = item->Now_Score;
    return true;
}
