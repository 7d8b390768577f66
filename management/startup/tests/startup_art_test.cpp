// The pictures of the start-up screens and the main menu: each is registered at its size,
// drawn in the program's colours, with its pressed face. With DRAVIMOX_GRAB_DIR set, they are
// saved there for a look.
#include "management/startup/startup_art.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "resources/pictures/pictures.h"
#include "shell/dialogs/program_art.h"

namespace management {
namespace {

// Does nothing unless the variable is set. The result of the save is ignored, so a folder that
// cannot be written does not fail a test.
void Save(const QImage& image, const std::string& name) {
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        image.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    }
}

// A case with a name is loaded by that name and its id of 0 is ignored; a null name means loading
// by id.
TEST(StartupArtTest, EveryPictureIsThereAtItsSize) {
    // Comes before the loads, which look the pictures up by id or name.
    RegisterStartupPictures();
    const struct Case {
        int id;
        const char* name;
        QSize size;
    } kCases[] = {
        {kPictureStartupCard, nullptr, {518, 396}},
        {kPictureStartupCard + 1, nullptr, {518, 396}},
        {kPictureChoiceCard, nullptr, {518, 396}},
        {kPictureChoiceCard + 1, nullptr, {518, 396}},
        {kPictureMenuTitle, nullptr, {378, 95}},
        {kPictureMenuTitleLarge, nullptr, {504, 126}},
        {0, "IDB_BUTTONMOVIETEXTU", {191, 25}},
        {0, "IDB_BUTTONMOVIETEXTD", {191, 25}},
        {0, "IDB_IBUTTONU", {28, 24}},
        {0, "IDB_IBUTTOND", {28, 24}},
    };
    for (const Case& c : kCases) {
        const QImage image =
            c.name ? resources::LoadPictureByName(c.name) : resources::LoadPicture(c.id);
        const std::string label = c.name ? c.name : std::to_string(c.id);
        // A missing picture ends the test here, before its size is read. A wrong size only records
        // a failure, so that picture is still saved for a look.
        ASSERT_FALSE(image.isNull()) << label;
        EXPECT_EQ(image.size(), c.size) << label;
        Save(image, "picture_" + label);
    }
}

// The sample points are pixels chosen for a 518 by 396 card and must move if the layout or size
// changes.
TEST(StartupArtTest, TheCardsAreLightPanelsUnderTheProgramsBlue) {
    const QImage card = StartupCard({518, 396});
    EXPECT_EQ(card.pixelColor(480, 170).rgb(), shell::look::kPanel.rgb()) << "the panel";
    const QColor band = card.pixelColor(10, 140);
    // Compares channels instead of one exact colour, leaving room for shading: with red at 40,
    // blue must be at least 101.
    EXPECT_GT(band.blue(), band.red() + 60) << "the title band";
    const QImage choice = ChoiceCard({518, 396});
    EXPECT_EQ(choice.pixelColor(200, 250).rgb(), shell::look::kPanel.rgb()) << "behind the list";
    // Alpha is compared here because rgb() leaves it out; the corner pixel must stay fully
    // transparent.
    EXPECT_EQ(choice.pixelColor(0, 0).alpha(), 0) << "rounded corners";
}

}  // namespace
}  // namespace management
