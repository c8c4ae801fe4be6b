/*
 * Builds the scrolling column of stage blocks and leaves the content of each block to the caller's
 * fill function. Build stacks and tags the blocks and passes the container to
 * ListPopupFrame::AddList; BlockOf finds one again later by the same tag sum, so a single block
 * can be refreshed. AddName and AddPicture are pieces for fill functions to use, and DaysLeft
 * supplies the countdown on a locked picture.
 */
#include "ui/lists/StageBlockList.h"

#include "data/GameHelperData.h"
#include "data/StageItem.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "state/GameStageManager.h"
#include "state/RecordLists.h"
#include "ui/GameHelper.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/PopupKit.h"

#include <algorithm>
#include <vector>

namespace StageBlockList {

namespace {
const engine::Size kView(394, 536);
constexpr int kBlockGap = 4;
constexpr float kNameSize = 14;
constexpr float kDaysSize = 22;
const engine::Color3B kLocked{40, 40, 40};
}

engine::Layer* Build(engine::Sprite* frame, const std::string& blockImage, int tagBase, const FillBlock& fill) {
    if (!frame) return nullptr;
    engine::Layer* container = engine::Layer::create();
    if (!container) return nullptr;
    container->setPosition(0, 0);
    const float frameWidth = frame->getContentSize().width;
    std::vector<StageItem*> stages = Items<StageItem>(GameStageManager::getInstance()->GetStageList());
    std::reverse(stages.begin(), stages.end());   // built from the bottom up: stage 1 ends on top
    int y = 0;
    float blockWidth = 0;
    for (StageItem* stage : stages) {
        engine::Sprite* block = PopupKit::MakeSprite(blockImage);
        // A skipped block leaves y as it is, so no hole appears in the column.
        if (!block) continue;
        const engine::Size size = block->getContentSize();
        blockWidth = size.width;
        block->setPosition(frameWidth / 2 - size.width / 2, static_cast<float>(y));
        // BlockOf must be given the same tagBase: stage 3 with a base of 100 is found under 103.
        // The sum saturates instead of overflowing.
        container->addChild(block, 0, engine::saturatingAdd(stage->nStageId, tagBase));
        // The block already hangs in the container here. fill must hold a function, as calling an
        // empty one throws.
        fill(block, stage);
        y += static_cast<int>(size.height) + kBlockGap;
    }
    container->setContentSize({blockWidth, static_cast<float>(y)});
    // Four blocks 150 high make 4 * 154 = 616, and the offset 536 - 616 = -80 puts stage 1 at the
    // top of the view.
    ListPopupFrame::AddList(frame, container, kView, {0, kView.height - static_cast<float>(y)});
    // The caller gets no reference of its own: the container lives as long as the scroll view
    // keeps it.
    return container;
}

engine::Sprite* BlockOf(engine::Node* container, int tagBase, int stageId) {
    return container ? dynamic_cast<engine::Sprite*>(container->getChildByTag(engine::saturatingAdd(stageId, tagBase))) : nullptr;
}

void AddName(engine::Node* in, const StageItem* stage, const engine::Vec2& at) {
    const std::string key = GameStageManager::getInstance()->GetStageNameKey(stage->nStageId);
    engine::Label* name = PopupKit::MakeLabel(PopupKit::Text(key, "Stage"), kNameSize);
    if (!name) return;
    name->setTextColor({255, 255, 255, 255});
    name->enableShadow({255, 255, 255, 255}, {0.2f, -0.2f});
    name->setPosition(at);
    in->addChild(name);
}

engine::Sprite* AddPicture(engine::Node* in, const StageItem* stage, const engine::Vec2& at, float scale) {
    engine::Sprite* picture =
        PopupKit::MakeSprite("Popup_3_Picture_0" + std::to_string(stage->nStageId) + ".png");
    if (!picture) return nullptr;
    picture->setScale(scale);
    picture->setPosition(at);
    in->addChild(picture);
    if (stage->bIsOpen) return picture;
    picture->setColor(kLocked);
    if (engine::Label* days = PopupKit::MakeLabel("D-" + std::to_string(DaysLeft(stage)), kDaysSize, true)) {
        PopupKit::Centre(days, picture);
        // As a child of the picture the label is centred in the picture's space and shares its
        // scale.
        picture->addChild(days);
    }
    return picture;
}

int DaysLeft(const StageItem* stage) {
    const GameHelperData* profile = GameHelper::getInstance()->pGameHelperData;
    // Opening day 10 with 7 days counted gives 3, and with 12 counted it gives 0. Without a
    // profile the count is taken as 0, so the full 10 remain.
    return std::max(0, engine::saturatingSub(stage->STAGE_DAY, profile ? profile->nDayCount : 0));
}

} // namespace StageBlockList
