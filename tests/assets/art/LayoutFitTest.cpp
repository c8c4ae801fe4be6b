// The image sizes against the layouts that place them: rows that must fit the 394-unit screen or their
// panel, stacks that must clear each other, text areas where the game puts its text. A size changed in the
// manifest that breaks a layout fails here.
#include "ImageProbe.h"
#include "Manifest.h"

#include "ui/TopLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Checks the image sizes in the game's manifest against the positions, gaps and scales its layouts
// use, in design units with y counted upwards from the bottom. The first test walks a table of
// sums that must not exceed their room, the second ties the top bar's text areas to the manifest,
// and the third renders the toast and reads its pixels. They share one manifest, loaded by
// sizes(). Layout positions are mostly repeated here as literals, so a layout that moves needs its
// numbers changed here as well.
constexpr double kScreenW = 394, kScreenH = 700;

// Looks images up by name so that the table's sums stay short. Widths and heights are the
// manifest's design units, not the pixels of the written files.
struct Sizes {
    artgen::Manifest manifest;
    double w(const std::string& name) const { return get(name)->width; }
    double h(const std::string& name) const { return get(name)->height; }
    // Does not return null: an unknown name adds a test failure and yields an empty entry, so w()
    // and h() can dereference the result and the remaining checks still run.
    const artgen::ImageEntry* get(const std::string& name) const {
        const auto* entry = manifest.find(name);
        // This failure is what exposes a misspelt name. The empty entry alone could let a sum
        // pass, since a missing image may add nothing to it.
        if (!entry) ADD_FAILURE() << "no image " << name;
        // Static because its address is returned and must outlive the call.
        static const artgen::ImageEntry none{};
        return entry ? entry : &none;
    }
};

// Loads the manifest on first use and keeps it until the program ends, so entry pointers handed
// out by get() stay valid across the tests.
const Sizes& sizes() {
    static const Sizes s{artgen::loadManifest(QUORVEL_ART_MANIFEST).manifest};
    return s;
}

// One layout rule. Both sides are functions because either may depend on image sizes: usually a
// row of images is measured against a fixed edge, but for the toast a fixed 320-unit text box is
// measured against the image.
struct Fit {
    const char*                    what;
    std::function<double(const Sizes&)> used;   // must not exceed
    std::function<double(const Sizes&)> room;
};

} // namespace

// Each rule compares a far edge with the nearest thing it must not reach. For the main buttons,
// the row starts at y 80 and the panel at y 198, so a button may be at most 118 high. Four of them
// with three gaps of 20 leave 394 - 60 = 334 units for their widths together.
TEST(LayoutFit, ImagesFitWhereTheScenesPlaceThem) {
    // Sums start at the position of the first item, then add widths, gaps and any scale the layout
    // applies. Three ball slots from x 140 need 140 + 3 widths + 22, as three slots have two gaps;
    // ten day boxes have nine gaps of 1. A centred image ends at half of screen width plus image
    // width, as for the title. The gem rule allows 4 units past x 120, so the gold bar may be at
    // most 118.5 wide.
    const Fit fits[] = {
        {"four main buttons in one row with gaps of 20",
         [](const Sizes& s) { return s.w("Intro_charac_Bt.png") + s.w("Intro_Ball_Bt.png") + s.w("Intro_Bg_Bt.png") + s.w("Intro_Store_Bt.png") + 60; },
         [](const Sizes&) { return kScreenW; }},
        {"main buttons (row y 80) below the mid-ground panel (y 198)",
         [](const Sizes& s) { return 80 + s.h("Intro_charac_Bt.png"); }, [](const Sizes&) { return 198.0; }},
        {"three top bars left of the share and settings buttons",
         [](const Sizes& s) { return 4.5 + s.w("GoldBar.png") + 1 + s.w("JewelBar.png") + 1 + s.w("DayBar.png"); },
         [](const Sizes& s) { return kScreenW - 3 - s.w("Setting.png") - 3 - s.w("Share_AOS.png"); }},
        {"the gem pickup lands on the jewel bar's icon (x 120)",
         [](const Sizes& s) { return 4.5 + s.w("GoldBar.png") + 1; }, [](const Sizes&) { return 120.0 + 4; }},
        {"score panel (y 530) below the top bar",
         [](const Sizes& s) { return 530 + s.h("Score_Bg.png"); }, [](const Sizes& s) { return kScreenH - 4.5 - s.h("GoldBar.png"); }},
        {"direction and pass buttons side by side with a gap of 6",
         [](const Sizes& s) { return s.w("Bg_Game_Bt_Big_Pass.png") + 6 + s.w("Bg_Game_Bt_Big_ball.png"); },
         [](const Sizes&) { return kScreenW; }},
        {"game buttons (y 40) below the gauge (y 158.4)",
         [](const Sizes& s) { return 40 + s.h("Bg_Game_Bt_Big_ball.png"); }, [](const Sizes&) { return 158.4; }},
        {"gauge within the screen", [](const Sizes& s) { return s.w("Gage_Bar.png"); }, [](const Sizes&) { return kScreenW; }},
        {"title (centred, y 410) clear of the free-gem button on the right",
         [](const Sizes& s) { return (kScreenW + s.w("Quorvel_title_en.png")) / 2; },
         [](const Sizes& s) { return kScreenW - s.w("Intro_Video_Bt.png") - 4; }},
        {"pair (gap 78) inside the mid-ground panel",
         [](const Sizes& s) { return s.w("Hero1_A_01.png") + 78 + s.w("Hero1_B_01.png"); }, [](const Sizes& s) { return s.w("Intro_Mid_Bg.png"); }},
        {"pair standing at y 105 inside the mid-ground panel",
         [](const Sizes& s) { return 105 + s.h("Hero1_A_01.png"); }, [](const Sizes& s) { return s.h("Intro_Mid_Bg.png"); }},
        {"shield button (y 69) above the start button (y 14)",
         [](const Sizes& s) { return 14 + s.h("Intro_Mid_Start_Bt.png"); }, [](const Sizes&) { return 69.0; }},
        {"shield button below the standing pair (y 105)",
         [](const Sizes& s) { return 69 + s.h("Intro_Mid_SheildBt.png"); }, [](const Sizes&) { return 105.0; }},
        {"mid-ground panel (y 198) below the title (y 410)",
         [](const Sizes& s) { return 198 + s.h("Intro_Mid_Bg.png"); }, [](const Sizes&) { return 410.0; }},
        {"hero list blocks in the 394-wide view", [](const Sizes& s) { return s.w("Popup_1_BlankBG.png"); }, [](const Sizes&) { return kScreenW; }},
        {"ball list blocks in the 394-wide view", [](const Sizes& s) { return s.w("Popup_2_BlankBG.png"); }, [](const Sizes&) { return kScreenW; }},
        {"stage list blocks in the 394-wide view", [](const Sizes& s) { return s.w("Popup_3_BlankBG.png"); }, [](const Sizes&) { return kScreenW; }},
        {"shop rows in the 394-wide view", [](const Sizes& s) { return s.w("Popup_4_Bg.png"); }, [](const Sizes&) { return kScreenW; }},
        {"list sheet holds its 536-unit view and the title at y 550",
         [](const Sizes&) { return 550.0 + 30; }, [](const Sizes& s) { return s.h("PopupMenu_Bg.png"); }},
        {"hero block portrait (x 3) left of character A (x 103)",
         [](const Sizes& s) { return 3 + s.w("Popup_CouplePic_1.png"); }, [](const Sizes&) { return 103.0; }},
        {"character B (x 228, scale 0.7) left of the buy button",
         [](const Sizes& s) { return 228 + 0.7 * s.w("Hero1_B_01.png"); },
         [](const Sizes& s) { return s.w("Popup_1_Bg.png") - s.w("Popup_1_OrangeBt.png") - 3; }},
        {"the passed ball (moving 55 from A) stops before character B",
         [](const Sizes& s) { return 103 + 0.7 * s.w("Hero1_A_01.png") + s.w("Ball1_S.png") * 0.5 + 55 + 0.7 * s.w("Ball1_S.png") / 2; },
         [](const Sizes&) { return 228.0; }},
        {"hero block height holds the portrait",
         [](const Sizes& s) { return s.h("Popup_CouplePic_1.png") + 2; }, [](const Sizes& s) { return s.h("Popup_1_Bg.png"); }},
        {"pot box, upgrade button (gap 10) before the collect button at x 248",
         [](const Sizes& s) { return 20 + s.w("Popup_1_Box.png") + 10 + s.w("Popup_1_YellowBt.png"); }, [](const Sizes&) { return 248.0; }},
        {"collect button inside the auto-coin area",
         [](const Sizes& s) { return 248 + s.w("Popup_1_PinkBt.png"); }, [](const Sizes& s) { return s.w("Popup_1_UpBg.png"); }},
        {"auto-coin area (y 450) below the list title (y 550)",
         [](const Sizes& s) { return 450 + s.h("Popup_1_UpBg.png"); }, [](const Sizes&) { return 550.0; }},
        {"three ball slots from x 140 with gaps of 11",
         [](const Sizes& s) { return 140 + 3 * s.w("Popup_2_blank.png") + 2 * 11; }, [](const Sizes& s) { return s.w("Popup_2_Bg.png"); }},
        {"ball slots (y 16) below the block's heading (y 175)",
         [](const Sizes& s) { return 16 + s.h("Popup_2_blank.png"); }, [](const Sizes&) { return 175.0; }},
        {"big ball inside its slot",
         [](const Sizes& s) { return s.w("Ball1_B.png"); }, [](const Sizes& s) { return s.w("Popup_2_blank.png"); }},
        {"stage picture (x 5, scale 0.9) left of the ball slots (x 140)",
         [](const Sizes& s) { return 5 + 0.9 * s.w("Popup_3_Picture_01.png"); }, [](const Sizes&) { return 140.0; }},
        {"stage picture (x 4) left of the enemy heading (x 169)",
         [](const Sizes& s) { return 4 + s.w("Popup_3_Picture_01.png"); }, [](const Sizes&) { return 169.0; }},
        {"stage picture (y 2) below the stage name (y 121)",
         [](const Sizes& s) { return 2 + s.h("Popup_3_Picture_01.png"); }, [](const Sizes&) { return 121.0; }},
        {"ten day boxes (from x 167) left of the buy button",
         [](const Sizes& s) { return 167 + 10 * s.w("Popup_3_block_blue.png") + 9; },
         [](const Sizes& s) { return s.w("Popup_3_Bg.png") - s.w("Popup_3_OrangeBt.png") - 2; }},
        {"four half-size enemies from x 180 left of the stage button",
         [](const Sizes& s) { return 180 + 4 * (0.5 * s.w("Stage01_A_01.png") + 10); },
         [](const Sizes& s) { return s.w("Popup_3_Bg.png"); }},
        {"video and cancel buttons (gap 4) in the popup panel",
         [](const Sizes& s) { return s.w("Violet_Btn.png") + 4 + s.w("Pink_Btn.png"); }, [](const Sizes& s) { return s.w("PopupBg.png"); }},
        {"revive pair (scale 0.9, gap 98) in the popup panel",
         [](const Sizes& s) { return 0.9 * (s.w("Hero1_A_01.png") + s.w("Hero1_B_01.png")) + 98; }, [](const Sizes& s) { return s.w("PopupBg.png"); }},
        {"toast holds its 320-unit message box",
         [](const Sizes&) { return 320.0; }, [](const Sizes& s) { return s.w("Warning_bg.png"); }},
        {"agree and disagree (gap 20) in the consent panel",
         [](const Sizes& s) { return s.w("Agree_Btn.png") + 20 + s.w("Disagree_Btn.png"); }, [](const Sizes& s) { return s.w("GDPR_P.png"); }},
        {"partner buttons (gap 20) in the consent panel",
         [](const Sizes& s) { return 2 * s.w("Company_Bt.png") + 20; }, [](const Sizes& s) { return s.w("GDPR_P.png"); }},
        {"consent buttons (row y 21) below the partner rows (y 77)",
         [](const Sizes& s) { return 21 + s.h("Agree_Btn.png"); }, [](const Sizes&) { return 77.0; }},
        {"sound, review and push (gaps of 6) across the settings panel",
         [](const Sizes& s) { return s.w("Sound_Bt.png") + 6 + s.w("Review_Bt.png") + 6 + s.w("Push_Bt.png"); }, [](const Sizes&) { return 314.0; }},
        {"settings row (y 380) below the title (y 479)",
         [](const Sizes& s) { return 380 + s.h("Sound_Bt.png"); }, [](const Sizes&) { return 479.0; }},
        {"pause panel's two buttons (gap 37) across the panel",
         [](const Sizes& s) { return 2 * s.w("Pu_Green_Bt.png") + 37; }, [](const Sizes&) { return 314.0; }},
        {"OK button (y 327) below the settings row (y 380)",
         [](const Sizes& s) { return 327 + s.h("Pu_Green_Bt.png"); }, [](const Sizes&) { return 380.0; }},
        {"achievement and rank buttons (gap 13) across the games panel",
         [](const Sizes& s) { return s.w("Android_Achieve_btn.png") + 13 + s.w("Android_Rank_btn.png"); }, [](const Sizes&) { return 306.0; }},
        {"big games buttons (y 331) below the sign-in button (y 419)",
         [](const Sizes& s) { return 331 + s.h("Android_Achieve_btn.png"); }, [](const Sizes&) { return 419.0; }},
        {"sign-in button (y 419) below the title (y 477)",
         [](const Sizes& s) { return 419 + s.h("android_login.png"); }, [](const Sizes&) { return 477.0; }},
        {"three corner buttons stacked (y from the top) above the free-gem button (top y 494)",
         [](const Sizes& s) { return 430 + s.h("Intro_Video_Bt.png"); },
         [](const Sizes& s) { return kScreenH - 3 * (s.h("Setting.png") + 3); }},
    };
    // Expectations here are not fatal, so one run lists every rule that a changed size breaks.
    for (const auto& fit : fits) {
        const double used = fit.used(sizes()), room = fit.room(sizes());
        // Touching is allowed: a used length equal to the room passes.
        EXPECT_LE(used, room) << fit.what;
    }
}

// The game's text areas are constants in TopLayer while the art takes its own from the manifest.
// This keeps the two in step, so changing one without the other fails.
TEST(LayoutFit, TheTopBarsTextAreasAreTheWellsTheirArtLeavesBesideTheIcon) {
    const struct {
        const char*        bar;
        TopLayer::TextArea area;
    } bars[] = {{"GoldBar.png", TopLayer::kCoinArea}, {"JewelBar.png", TopLayer::kGemArea},
                {"DayBar.png", TopLayer::kDayArea}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.bar);
        const artgen::ImageEntry* entry = sizes().get(b.bar);
        // Must come before at(), which throws when the key is absent.
        ASSERT_TRUE(entry->params.count("textarea"));
        double left = 0, right = 0;
        // The parameter holds the left and right edges of the area. Both numbers have to be read,
        // or the zeros set above would be compared instead.
        ASSERT_EQ(std::sscanf(entry->params.at("textarea").c_str(), "%lf,%lf", &left, &right), 2);
        // TopLayer stores a centre and a width instead of edges: edges of 40 and 100, for example,
        // would mean centre 70 and width 60.
        EXPECT_DOUBLE_EQ((left + right) / 2, b.area.centreX);
        EXPECT_DOUBLE_EQ(right - left, b.area.width);
        // the painter refuses a text area that the icon reaches into or that leaves the bar
        std::vector<std::string> errors;
        // A null result counts as failure, and the first error is quoted if there is one.
        EXPECT_TRUE(artgen::renderImage(*entry, sizes().manifest, errors)) << (errors.empty() ? "" : errors[0]);
    }
}

// The toast's box may overlap the button's, so comparing sizes is not enough. The toast is
// rendered and its alpha read: it must be empty where the button shows and nearly solid behind the
// message.
TEST(LayoutFit, TheToastLeavesTheFreeGemButtonBeneathItInSight) {
    // the toast at (W / 2 - w / 2, 440) with its message centred; the free-gem button at (W - w - 4, 430)
    const artgen::ImageEntry* toast = sizes().get("Warning_bg.png");
    std::vector<std::string> errors;
    auto art = artgen::renderImage(*toast, sizes().manifest, errors);
    // Stops here on a failed render, since everything below reads the surface.
    ASSERT_TRUE(art) << (errors.empty() ? "" : errors[0]);
    const double toastX = (kScreenW - toast->width) / 2, toastY = 440;
    // The same place as in the table's title rule: 4 units in from the right edge of the screen.
    const double buttonX = kScreenW - sizes().w("Intro_Video_Bt.png") - 4, buttonY = 430;
    const double buttonTop = buttonY + sizes().h("Intro_Video_Bt.png");
    const auto pixelsOf = [&](double x, double y) {   // design units on the screen -> the toast's pixels
        // Image rows run downwards from the top while design y runs upwards, so y is measured from
        // the toast's top edge. The factor 2 is the pixels per design unit. A point 10 units in
        // from the left and 5 below the top becomes pixel (20, 10).
        return std::pair<int, int>(static_cast<int>((x - toastX) * 2), static_cast<int>((toastY + toast->height - y) * 2));
    };
    // what the toast draws over the button's box: nothing
    const auto [x0, y0] = pixelsOf(std::max(buttonX, toastX), std::min(buttonTop, toastY + toast->height));
    // Together with the corner above, this is the overlap of the two boxes: the first corner is
    // its top left, this one its bottom right, not included in the loops. Clipping to the toast
    // matters because pixelAt does not check its coordinates. If the boxes do not overlap, the
    // loops do not run and the cover stays 0.
    const auto [x1, y1] = pixelsOf(std::min(kScreenW, toastX + toast->width), std::max(buttonY, toastY));
    // Keeps the strongest alpha found, not an average, so a single covered pixel is enough to
    // fail.
    double cover = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) cover = std::max(cover, arttest::pixelAt(art->surface(), x, y).a);
    // Exact zero is meant: pixelAt returns 0 for a fully transparent pixel, and the faintest
    // visible one gives 1 / 255, about 0.004.
    EXPECT_EQ(cover, 0.0) << "the toast hides part of the free-gem button";
    // and its plate is solid behind three lines of 12-point text (17 units each) about its middle
    const double middle = toastY + toast->height / 2;
    // Three lines of 17 units are 51 high, reaching 25.5 either side of the middle, so 26 samples
    // just beyond the text.
    for (const double y : {middle - 26, middle, middle + 26}) {
        // The toast is centred on the screen, so the middle of the screen is also the toast's
        // middle column.
        const auto [px, py] = pixelsOf(kScreenW / 2, y);
        // The limit of 0.8 accepts a slightly see-through plate but not a gap or a faint edge.
        EXPECT_GT(arttest::pixelAt(art->surface(), px, py).a, 0.8) << "no plate at y " << y;
    }
}
