// GameHelperData — the player profile (key "H_D"): settings, day counting, tutorial progress,
// the player id and the consent answer.
#pragma once

#include "data/DataRecord.h"

#include <string>

// the stored fields with their defaults
struct GameHelperDataFields {
    int                     nGameCount = 0;         // runs started
    int                     nDay = 0;               // last local month-day seen
    int                     nDayCount = 0;          // different days played
    bool                    bReviewOK = false;
    bool                    bSound = true;
    bool                    bPush = false;          // true: notifications turned off
    int                     nGuideNum = 0;
    int                     nGuideSubNum = 0;
    bool                    bFirstBallChange = false;
    std::string             strUserId;
    std::string             strTempUserId = "1";
    bool                    bIdFix = false;         // strUserId is a real id
    bool                    bGDPR_P = false;        // the consent question was answered
    bool                    bData_Ok = false;       // consent given
};

class GameHelperData : public DataRecord, public GameHelperDataFields {
public:
    explicit                GameHelperData(std::string key);

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

protected:
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
};
