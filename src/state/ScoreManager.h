// ScoreManager — per stage, the score of the running game, of the previous game and the best.
#pragma once

#include <string>

class ScoreData;
class ScoreItem;

class ScoreManager {
public:
    static ScoreManager* getInstance();

    // the record: a fresh one loaded from the store replaces the previous one
    void                InitData();

    // reading one stage's scores by its key ("Stage<n>_Score"; the key must exist)
    ScoreItem*          GetScoreItem(const std::string& id) const;
    double              GetNowScore(const std::string& id) const;
    double              GetPrevScore(const std::string& id) const;
    double              GetBestScore(const std::string& id) const;
    bool                IsBetterScorePrevScore(const std::string& id) const;

    // a run: start, count, close
    void                InitScore(const std::string& id);
    void                IncreaseScore(const std::string& id, double amount);
    bool                RecordScoreWithCheckBest(const std::string& id);

    // the share nudge after a new best
    void                SetBestScoreShareNudge(bool nudge) { bBestScoreShareNudge = nudge; }
    bool                GetIsBestScoreShareNudge() const { return bBestScoreShareNudge; }

    ScoreData*          pScoreData = nullptr;

private:
                        ScoreManager() = default;
    ScoreItem*          FindOrReport(const std::string& id) const;

    bool                bBestScoreShareNudge = false;
};
