/*
 * Prints practice passages and the latest free typing result through the report engine.
 * Registration ties each print function to its job; the two passage jobs also get a preparation
 * that loads the file into a shared holder, which the print function later reads. The print
 * functions lay out from the shared report context and return at once without a device or for a
 * text export. Each one begins the report fonts, writes its header and items from the top down and
 * ends the fonts again.
 */
#include "reports/print/passage_jobs.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/core/local_time.h"
#include "records/dravimox_doc.h"
#include "records/passage_doc.h"
#include "records/records_globals.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/report_fonts.h"
#include "reports/print/print_jobs.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_app.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/texts.h"

namespace reports {

namespace {

constexpr int kDefaultKeysPerWord = 5;
// A typed text prints at most this many characters; a longer one ends in "...".
constexpr size_t kFreeTypingPrintLimit = 5000;

// Only left and right matter here: the engine places an item at currentY, so top and bottom stay
// 0.
ReportRect FullWidth() {
    const ReportContext& report = Report();
    return ReportRect{report.leftMargin, 0, report.rightMargin, 0};
}

void WriteBlankItems(int count, int alignment = kAlignCentre, const char* text = " ") {
    for (int i = 0; i < count; ++i) ReportWriteText(text, FullWidth(), alignment, kLineEnd);
}

// The printing font of the options working copy (without an application object, of the
// settings in force), its height scaled from the screen to the device.
ReportFont PrintingFont() {
    const shell::CDravimoxApp* app = shell::TheApp();
    const records::FontSpec& spec =
        app ? app->m_optionSettings.Font(records::FontRole::kPrinting)
            : records::CurrentSettings().Font(records::FontRole::kPrinting);
    // Without a device the screen's own resolution is used and the height stays as it is.
    // Otherwise a height of 20 becomes 60 on a device three times as fine as the screen.
    const ReportDevice* device = Report().device;
    const int perInch = device ? device->UnitsPerInchY() : kScreenPixelsPerInch;
    return ReportFont{spec.face, spec.height * perInch / kScreenPixelsPerInch, spec.weight};
}

// The passage of the print under way, loaded once before the printer is asked for.
std::unique_ptr<records::PassageDoc>& PrintedPassage() {
    // Outlives the call, since the print functions take no arguments and find the loaded passage
    // here; the next load replaces it.
    static std::unique_ptr<records::PassageDoc> passage;
    return passage;
}

// Loads g_printFilePath for a print of the kind; a file that cannot be read is reported once
// and nothing is printed.
bool LoadPrintedPassage(records::PassageKind kind) {
    std::unique_ptr<records::PassageDoc> passage = records::MakePassageDoc(kind);
    const std::string& path = shell::PrintFilePath();
    const int result = passage->Load(path);
    if (result != 0) {
        // Drops a passage left from an earlier print, so that PrintPassage finds nothing and
        // cannot print the old one.
        PrintedPassage().reset();
        shell::ReportFileError(path, result);
        return false;
    }
    PrintedPassage() = std::move(passage);
    return true;
}

void PrintPassage(records::PassageKind kind) {
    const records::PassageDoc* passage = PrintedPassage().get();
    // The holder is shared by both jobs, so a passage of the other kind is not printed under the
    // wrong title.
    if (!passage || passage->Kind() != kind) return;
    ReportContext& report = Report();
    ReportDevice* device = report.device;
    if (!device || device->IsTextExport()) return;
    const bool skills = kind == records::PassageKind::kSkillCheck;
    const ReportFont printing = PrintingFont();
    ReportFonts fonts = BeginReportFonts();
    SelectReportFont(fonts.title);
    // Selecting changes the device's font, while wrapped lines are measured in reportFont; the two
    // have to be changed together.
    report.reportFont = fonts.title;
    ReportSectionHeader(
        {}, {},
        shell::LoadPlainString(skills ? kIdsPrintSkillCheckTitle : kIdsPrintTypingTestTitle),
        platform::Now());
    WriteBlankItems(skills ? 2 : 1);
    SelectReportFont(printing);
    report.reportFont = printing;
    // Line steps and page breaks go by this height, so it is read again once the printing font is
    // selected.
    report.lineHeight = device->LineHeight();
    std::string title;
    passage->GetName(title);
    ReportWriteText(title, FullWidth(), kAlignCentre, kLineEnd);
    ReportWriteText("", FullWidth(), kAlignCentre, kLineEnd);
    // A quarter inch on each side: at 300 units per inch, 75.
    const int inset = report.unitsPerInch * 2 / 8;
    const ReportRect body{report.leftMargin + inset, 0, report.rightMargin - inset, 0};
    // An empty line follows every line of the passage.
    std::string text;
    // "a\r\nb" becomes "a\r\n\r\nb" and wraps to "a", an empty line and "b". A lone CR still
    // breaks the line but gets no empty line after it.
    for (const char c : passage->m_content) {
        text += c;
        if (c == '\n') text += "\r\n";
    }
    const int lines = CountWrappedLines(text, body);
    std::string line;
    for (int i = 0; i < lines; ++i) {
        if (!GetWrappedLine(line, text, body.right - body.left, i)) break;
        ReportWriteText(line, body, kAlignLeft, kLineEnd);
    }
    EndReportFonts(fonts);
}

}  // namespace

// Rounds up to whole words: 11 characters at 5 a word give (11 + 4) / 5 = 3, and 10 give 2.
// Negative counts become 0, and a word length below 1 is replaced by the default.
int FreeTypingWords(int characters, int keystrokesPerWord) {
    const int k = keystrokesPerWord >= 1 ? keystrokesPerWord : kDefaultKeysPerWord;
    return (std::max(characters, 0) + k - 1) / k;
}

void PrintSkillCheck() { PrintPassage(records::PassageKind::kSkillCheck); }
void PrintTypingTest() { PrintPassage(records::PassageKind::kTypingTest); }

void PrintFreeTypingResults() {
    ReportContext& report = Report();
    ReportDevice* device = report.device;
    if (!device || device->IsTextExport()) return;
    // Without a record the page is still printed, from an empty result and with a blank as the
    // name.
    const records::CDravimoxDoc* record = JobRecord();
    const records::LatestResult empty;
    const records::LatestResult& latest = record ? record->m_lastFreeTyping : empty;
    const std::string name = record ? record->m_firstName + " " + record->m_lastName : " ";

    ReportFonts fonts = BeginReportFonts();
    SelectReportFont(fonts.title);
    ReportSectionHeader(name, {}, shell::LoadPlainString(kIdsPrintFreeTypingTitle),
                        platform::Now());
    WriteBlankItems(3);
    const int words =
        FreeTypingWords(latest.nonErrors, records::CurrentSettings().m_values.speedCalc[1]);
    // Set before the string is written, because writing it fills in the carets: ^0 is the words,
    // ^1 the seconds and ^2 the speed.
    shell::SetPlaceholders(shell::NumberToText(words), shell::NumberToText(latest.seconds),
                           shell::NumberToText(latest.speed));
    ReportWriteString(words == 1 ? kIdsFreeTypingOneWord : kIdsFreeTypingWords, FullWidth(),
                      kAlignLeft, kLineEnd);
    SelectReportFont(fonts.body);
    ReportWriteText("", FullWidth(), kAlignLeft, kLineEnd);

    const int perInch = report.unitsPerInch;
    ReportRect box{report.leftMargin, report.currentY, report.rightMargin, report.bottomMargin};
    const ReportRect column{box.left + perInch / 8, 0, box.right - perInch / 4, 0};
    std::string text = latest.typedText;
    const bool truncated = text.size() > kFreeTypingPrintLimit;
    if (truncated) text.resize(kFreeTypingPrintLimit);
    // A page holds at least one line, however little room the header leaves.
    const int per =
        std::max(1, (report.bottomMargin - report.currentY) / std::max(1, report.lineHeight) - 5);
    const int lines = CountWrappedLines(text, column);
    // Five lines a page are held back. With 2000 units left and lines of 50, per is 40 - 5 = 35,
    // and 80 lines take (80 + 34) / 35 = 3 pages.
    const int pages = std::max(1, (lines + per - 1) / per);
    std::string line;
    for (int page = 0; page < pages; ++page) {
        WriteBlankItems(1);
        // On the first page the box keeps the top taken before the blank item, which therefore
        // lies inside it. Later pages have no header, so their box starts below five blank lines.
        if (page > 0) {
            WriteBlankItems(4, kAlignCentre, "");
            box.top = report.currentY;
        }
        const int first = page * per;
        const int count = std::min(per, lines - first);
        if (count <= 0) break;
        // Drawn before the lines, because the box is filled white and would cover them.
        DrawReportBox(box.left, box.top, box.right, box.bottom, perInch / 80, kReportBlack);
        ReportWriteText("", FullWidth(), kAlignLeft, kLineEnd);
        for (int i = first; i < first + count; ++i) {
            if (!GetWrappedLine(line, text, column.right - column.left, i)) break;
            ReportWriteText(line, column, kAlignLeft, kLineEnd);
        }
        if (truncated && page == pages - 1) ReportWriteText("...", column, kAlignCentre, kLineEnd);
        // The box reaches the bottom margin whatever the number of lines, so the position moves
        // there too. The break is left out after the last page, which would otherwise be followed
        // by an empty one.
        report.currentY = box.bottom;
        if (page < pages - 1) ReportPageBreak();
    }
    EndReportFonts(fonts);
}

void RegisterPassageJobs() {
    RegisterReportJob(shell::kPrintJobSkillCheckPassage, {PrintSkillCheck, {}});
    RegisterReportJob(shell::kPrintJobTypingTestPassage, {PrintTypingTest, {}});
    RegisterReportJob(shell::kPrintJobFreeTyping, {PrintFreeTypingResults, {}});
    // Free typing has no preparation, as it prints from the job's record and not from a file.
    RegisterReportJobPreparation(shell::kPrintJobSkillCheckPassage, [] {
        return LoadPrintedPassage(records::PassageKind::kSkillCheck);
    });
    RegisterReportJobPreparation(shell::kPrintJobTypingTestPassage, [] {
        return LoadPrintedPassage(records::PassageKind::kTypingTest);
    });
}

}  // namespace reports
