// The dialogs of the directory commands, the file options and the index updates as a user
// sees them: every text and choice is shown in full inside the dialog. With DRAVIMOX_GRAB_DIR
// set, the grabs are saved there for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "management/directory/directory_dialogs.h"
#include "management/directory/directory_setup.h"

namespace management {
namespace {

// Whether a label or a check box or radio button shows its whole text inside the dialog.
bool TextFits(const QWidget& control, const QWidget& dialog) {
    if (!dialog.rect().contains(control.geometry())) return false;
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text().isEmpty() || label->heightForWidth(label->width()) <= label->height();
    }
    // A push button's text must fit between its edges; a check box's or radio button's text
    // beside its mark.
    if (auto* push = qobject_cast<const QPushButton*>(&control)) {
        return push->fontMetrics().horizontalAdvance(push->text()) + 8 <= push->width();
    }
    auto* button = qobject_cast<const QAbstractButton*>(&control);
    return !button || button->sizeHint().width() <= button->width() + 1;
}

std::string TextOf(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text().toStdString();
    }
    return {};
}

struct LookCase {
    const char* name;
    std::function<std::unique_ptr<platform::TemplateDialog>()> make;
};

const LookCase kDialogs[] = {
    {"show",
     [] {
         auto dialog = std::make_unique<CMgmtDirectory>();
         dialog->m_path = "/home/school/dravimox/DMOXMGMT/";
         return dialog;
     }},
    {"create",
     [] {
         auto dialog = std::make_unique<CCreateMgmtDirectory>();
         dialog->m_path = "/srv/shared/school-workstations/dravimox-management/DMOXMGMT/";
         return dialog;
     }},
    {"change",
     [] {
         auto dialog = std::make_unique<CChangeMgmtDirectory>();
         dialog->m_path = "/srv/shared/dravimox/DMOXMGMT/";
         return dialog;
     }},
    {"enrolment", [] { return std::make_unique<CEnrolment>(); }},
    {"filenames", [] { return std::make_unique<CFilenamesControl>(); }},
    {"log_file_errors", [] { return std::make_unique<CLogFileErrors>(); }},
    {"show_filenames", [] { return std::make_unique<CShowFilenames>(); }},
    {"help_viewer", [] { return std::make_unique<CHelpViewerChoice>(); }},
    {"sound_adjust", [] { return std::make_unique<CNTSoundAdjust>(); }},
    {"update_skill_indexes", [] { return std::make_unique<CUpdateSkillIndexes>(); }},
    {"update_test_indexes", [] { return std::make_unique<CUpdateTestIndexes>(); }},
    {"update_indexes", [] { return std::make_unique<CUpdateIndexes>(); }},
};

TEST(DirectoryLook, EveryDialogShowsItsTextsInFull) {
    RegisterDirectoryCommands();
    for (const LookCase& c : kDialogs) {
        std::unique_ptr<platform::TemplateDialog> dialog = c.make();
        dialog->CreateModeless();
        const QImage image = dialog->grab().toImage();
        if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
            image.save(QString::fromLocal8Bit(folder) + "/directory_" + c.name + ".png");
        }
        int shown = 0;
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control)) {
                continue;
            }
            ++shown;
            EXPECT_TRUE(TextFits(*control, *dialog)) << c.name << ": " << TextOf(*control);
        }
        EXPECT_GT(shown, 1) << c.name;
        dialog->close();
    }
}

}  // namespace
}  // namespace management
