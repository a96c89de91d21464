/*
 * Holds each user-visible text of the program in English and in Chinese, one table row per TextId,
 * and hands out the text for a key and a language. A lookup indexes the table by the key's numeric
 * value instead of searching, so two compile-time checks guard it: the row count must equal
 * TextId::Count, and each row's key must equal its position. A key added in Texts.h therefore
 * needs a row at the matching place here, or the build stops. Texts come back exactly as stored,
 * with their %1..%3 placeholders and menu accelerators marked by & left as they are.
 */
#include "app/Texts.h"

#include <cstddef>
#include <iterator>

namespace vlq {

namespace {
// One row of the table. The key is kept only so that the order check can compare it with the row's
// position; the lookups below never read it and go by position alone.
struct Entry {
  // Must equal the row's index in kTable, which the order check proves for each row at compile
  // time.
  TextId id;
  // A view of a string literal, so it stays valid for the whole run and callers may keep the views
  // they are given without copying. The view's size stops before the literal's terminating zero.
  std::string_view english;
  // A view of a literal like the English one; its size counts the literal's bytes, not its
  // characters. Some rows hold the same text in both columns, such as the menu entries naming each
  // language and several plain symbols, so those read alike whichever language is chosen.
  std::string_view chinese;
};
// {key, English, Chinese}, in the order of the keys in Texts.h.
constexpr Entry kTable[] = {
    // sheet captions
    {TextId::CapDirection, "Direction of improvement", "改进方向"},
    {TextId::CapPlus, "+", "+"},
    {TextId::CapPositive, "Pos. improvement", "正向改进"},
    {TextId::CapMinus, "-", "-"},
    {TextId::CapNegative, "Neg. improvement", "反向改进"},
    {TextId::CapAbsoluteWeights, "Absolute weights", "绝对权重"},
    {TextId::CapRelativeWeights, "Relative weights", "相对权重"},
    {TextId::CapDesignTargets, "Design targets", "改进目标"},
    {TextId::CapSatisfaction, "Customer satisfaction", "客户满意度"},
    {TextId::CapStrong, "Strong relationship（9）", "强相关（9）"},
    {TextId::CapModerate, "Moderate relationship（3）", "中等相关（3）"},
    {TextId::CapWeak, "Weak relationship（1）", "弱相关（1）"},
    {TextId::CapRatingScale, "1-Worst; 5-Best", "1-最差；5-最好"},
    {TextId::CapCornerTechnical, "Technical", "技术"},
    {TextId::CapCornerRequirements, "Requirements", "需求"},
    {TextId::CapCornerCustomer, "Customer", "客户"},
    {TextId::SheetCaptionFace, "Arial", "宋体"},
    // caption labels
    {TextId::LabelImportance, "Importance", "重要度"},
    {TextId::LabelCustomerTargets, "Customer targets", "客户目标"},
    {TextId::LabelImprovementRatio, "Improvement ratio", "改进率"},
    {TextId::LabelSalesPoints, "Sales points", "销售点"},
    {TextId::LabelAbsoluteWeights, "Absolute weights", "绝对权重"},
    {TextId::LabelRelativeWeights, "Realtive weights", "相对权重"},
    {TextId::LabelTechnical, "Technical", "技术"},
    {TextId::LabelEvaluation, "evaluation", "评估"},
    {TextId::LabelEmptyTip, "double click and type...", "双击输入..."},
    {TextId::LabelInputPrompt, "请输入（Please input）：", "请输入（Please input）："},
    {TextId::UiFace, "Arial", "宋体"},
    // message box titles
    {TextId::TitleMessage, "Message:", "信息："},
    {TextId::TitleWarning, "Warning:", "警告："},
    {TextId::ButtonOk, "OK", "确定"},
    {TextId::ButtonCancel, "Cancel", "取消"},
    {TextId::ButtonYes, "Yes", "是"},
    {TextId::ButtonNo, "No", "否"},
    // input rules
    {TextId::RuleRelationship, "Please input the number: ‘1', '3' or '9'", "请输入数字： ‘1‘，’3‘或’9'"},
    {TextId::RuleImportance, "Please input a number: '(0-10]'\n[0-excluded, 10-inclued]",
     "请输入一个数字：‘(0-10]’\n[0-不包括, 10-包括]"},
    {TextId::RuleSalesPoint, "Please input the number: ‘1', '1.2' or '1.5'", "请输入数字：'1‘, ’1.2‘或’1.5'"},
    {TextId::RuleRating, "Please input an integer: ‘1-5'", "请输入一个整数：'1-5'"},
    {TextId::RuleDirection, "Please input the symbol: ‘+' or '-'", "请输入字符：‘+‘或’-'"},
    // hints of the sheet
    {TextId::HintImportance, "(0-10]", "(0-10]"},
    {TextId::HintRelationship, "1/3/9", "1/3/9"},
    {TextId::HintRating, "1/2/3/4/5", "1/2/3/4/5"},
    {TextId::HintSalesPoint, "1/1.2/1.5", "1/1.2/1.5"},
    {TextId::HintDirection, "+/-", "+/-"},
    {TextId::HintCompetitor, "Competitor", "竞争对手"},
    {TextId::HintYourCompany, "Your company", "贵公司"},
    {TextId::HintCorner, "double click to modify", "双击可修改"},
    // timing messages
    {TextId::TimeSuffix, " Sec.", "秒"},
    {TextId::TimeBooting, "Time Consumption (Booting): ", "耗时（启动）："},
    {TextId::TimeCalculation, "Time Consumption (Calculation): ", "耗时（计算）："},
    {TextId::TimeNew, "Time Consumption (New file): ", "耗时（新建文件）："},
    {TextId::TimeOpen, "Time Consumption (Open file): ", "耗时（打开文件）："},
    {TextId::TimeSave, "Time Consumption (Save file): ", "耗时（保存文件）："},
    {TextId::TimeSaveAs, "Time Consumption (Save as): ", "耗时（另存为）："},
    {TextId::TimeClearRow, "Time Comsumption (Clear 1 row): ", "耗时（清空一行）："},
    {TextId::TimeClearColumn, "Time Comsumption (Clear 1 column): ", "耗时（清空一列）："},
    {TextId::TimeDeleteRow, "Time Comsumption (Delete 1 row): ", "耗时（删除一行）："},
    {TextId::TimeDeleteColumn, "Time Comsumption (Delete 1 column): ", "耗时（删除一列）："},
    {TextId::TimeSnapshot, "Time Comsumption (Snapshot): ", "耗时（截取窗口）："},
    {TextId::TimeExample, "Time Consumption (Example): ", "耗时（示例）："},
    {TextId::TimeNextPhase, "Time Consumption (Next phase): ", "耗时（下一阶段）："},
    // main window
    {TextId::Welcome, "Welcome to \"VLQ\"!", "欢迎使用\"VLQ\"！"},
    {TextId::AutosaveCaption, "Autosave (interval: mins)", "自动保存（间隔：分钟）"},
    {TextId::AutosaveTip, "Please input an integer: 1-15", "输入整数：1-15"},
    {TextId::SavedManual, "Last time (Manual): ", "最近保存（手动）："},
    {TextId::SavedAuto, "Last time (Autosave): ", "最近保存（自动）："},
    {TextId::SavedManualKeyword, "Manual", "手动"},
    {TextId::SavedAutoKeyword, "Autosave", "自动"},
    {TextId::TitleOpen, "Velquor (VLQ  ", "Velquor（VLQ  "},
    {TextId::TitleClose, ") ", "）"},
    {TextId::UntitledName, "Untitled.vlq", "未命名.vlq"},
    {TextId::PenPositive, "  Positive correlation", "  正相关"},
    {TextId::PenNegative, "  Negative correlation", "  负相关"},
    {TextId::PenClear, "  Clear correlation", "  清除相关性"},
    {TextId::TipNew, "New", "新建"},
    {TextId::TipOpen, "Open", "打开"},
    {TextId::TipSave, "Save", "保存"},
    {TextId::TipRedo, "Redo", "重复"},
    {TextId::TipUndo, "Undo", "撤销"},
    // correlation roof
    {TextId::SelectPenFirst, "Please select the left checkbox first!", "请首先选择左侧选择框！"},
    {TextId::RightClickToView, "Right click to view the correlation", "右键可查看相关性"},
    {TextId::RightClickEnabled, "Right click to display the correlation.", "右键查看相关性。"},
    {TextId::NoCorrelation, "No correlation", "无相关性"},
    {TextId::MarkAccessible, "Technical requirements %1 and %2: %3", "技术需求 %1 与 %2：%3"},
    {TextId::RequirementNamed, "%1 \"%2\"", "%1「%2」"},
    {TextId::OverviewTitle, "All correlations", "全部相关性"},
    {TextId::OverviewPositive, "Positive correlation", "正相关"},
    {TextId::OverviewNegative, "Negative correlation", "负相关"},
    {TextId::OverviewOpen, " (", "（"},
    {TextId::OverviewClose, ")", "）"},
    {TextId::OverviewNote, "Statistics direction: from left to right, from the bottom to the top",
     "统计方向：从左到右，从下往上"},
    {TextId::ClearCorrelationsQuestion, "Do you want to clear all correlations (roof) ?",
     "确认清空全部相关性吗（屋顶部分）？"},
    // names for screen readers
    {TextId::AccessibleTechnical, "Technical requirement %1", "技术需求 %1"},
    {TextId::AccessibleCompetitor, "Competitor %1", "竞争对手%1"},
    {TextId::AccessibleRoof, "Correlation roof", "相关性屋顶"},
    {TextId::AccessibleSheet, "House of Quality sheet", "质量屋表格"},
    {TextId::AccessibleCellPosition, "Current cell", "当前单元格"},
    {TextId::AccessibleBusy, "Busy", "忙碌"},
    // analysis and charts
    {TextId::PleaseInputData, "Please input data!", "请填入数据！"},
    {TextId::ChartZoomIn, "double click to zoom in...", "双击放大..."},
    {TextId::ChartZoomOut, "double click to zoom out...", "双击缩小..."},
    // ranking robustness window
    {TextId::RobustnessTitle, "Ranking robustness", "排序稳健性"},
    {TextId::RobustnessRank, "Rank", "排名"},
    {TextId::RobustnessName, "Technical requirement", "技术需求"},
    {TextId::RobustnessWeight, "Relative weight", "相对权重"},
    {TextId::RobustnessTopThree, "In top 3", "进入前 3"},
    {TextId::RobustnessRange, "Rank range", "排名范围"},
    {TextId::RobustnessOtherScale, "Rank with 1-3-5", "1-3-5 时排名"},
    {TextId::RobustnessTopKept, "The top 3 stay the top 3 in %1 % of trials", "前 3 名在 %1 % 的试验中保持不变"},
    {TextId::RobustnessSwap, "; '%1' and '%2' swap places in %3 %.", "；“%1”与“%2”在 %3 % 的试验中互换位置。"},
    {TextId::RobustnessNoSwap, "; none of them is ever overtaken.", "；其中没有一项被超过。"},
    {TextId::RobustnessOtherScaleReorders, " Counting 9 as 5 (1-3-5) reorders the top 3.",
     "若以 5 代替 9（1-3-5），前 3 名的次序会改变。"},
    {TextId::RobustnessNoWeights, "No technical weights yet: enter importances and relationships.",
     "尚无技术权重：请填入重要度和相关关系。"},
    {TextId::RobustnessNote,
     "%1 trials, each importance drawn within ±1 of its value; rank range: 5th to 95th percentile; "
     "the last column counts a strong relationship (9) as 5.",
     "%1 次试验，每个重要度在其值 ±1 范围内随机取值；排名范围：第 5 至第 95 百分位；"
     "最后一列把强相关（9）按 5 计算。"},
    // document commands
    {TextId::SavePrompt, "Do you want to save the changes?", "是否保存修改？"},
    {TextId::QuitConfirm, "Are you sure you want to quit?", "确认退出吗？"},
    {TextId::RowClearForbidden, "The row is forbidden to be cleared!", "禁止清空该行！"},
    {TextId::ColumnClearForbidden, "The column is forbidden to be cleared!", "禁止清空该列！"},
    {TextId::RowDeleteForbidden, "The row is forbidden to be deleted!", "禁止删除该行！"},
    {TextId::ColumnDeleteForbidden, "The column is forbidden to be deleted!", "禁止删除该列！"},
    {TextId::SavedSuccessfully, "Saved successfully!", "保存成功！"},
    {TextId::SaveFailed, "Failed to save!", "保存失败！"},
    {TextId::OpenFailed, "Failed to open!", "打开失败！"},
    {TextId::NotProjectFile, "This file is not a project file.", "该文件不是项目文件。"},
    {TextId::RecentFileMissing,
     "The file no longer exists; it is taken off the recent files:", "文件已不存在，已从最近文件中移除："},
    // autosave
    {TextId::AutosaveInvalid, "Please input a number: '[1-15]'", "请输入一个数字：‘[1-15]’"},
    {TextId::AutosaveFailed, "Autosave failed: ", "自动保存失败："},
    // memo window
    {TextId::MemoTitle, "Memo", "备忘"},
    {TextId::MemoFile, "File - ", "文件 - "},
    {TextId::MemoNoFile, "File - No", "文件 - 无"},
    {TextId::MemoSave, "Save", "保存"},
    {TextId::MemoHint, "No memo\n(Tips: please save the project first, then add a memo.)",
     "无备忘\n(提示：请首先保存项目，再添加备忘。)"},
    {TextId::MemoUntitled, "The project wasn't save, cannot add a memo!", "当前项目未保存，无法添加备忘！"},
    {TextId::MemoSaved, "The memo was saved successfully!", "备忘保存成功！"},
    {TextId::MemoSavePrompt, "Do you want to save the memo?", "是否保存备忘？"},
    // menus
    {TextId::MenuFile, "&F. File", "&F. 文件"},
    {TextId::MenuNew, "&N. New", "&N. 新建"},
    {TextId::MenuOpen, "&O. Open", "&O. 打开"},
    {TextId::MenuSave, "&S. Save", "&S. 保存"},
    {TextId::MenuSaveAs, "&A. Save as", "&A. 另存为"},
    {TextId::MenuRecentFiles, "&R. Recent files", "&R. 最近文件"},
    {TextId::MenuClearRecent, "&C. Clear list", "&C. 清除列表"},
    {TextId::MenuExit, "&X. Exit", "&X. 退出"},
    {TextId::MenuEdit, "&E. Edit", "&E. 编辑"},
    {TextId::MenuUndo, "&U. Undo", "&U. 撤销"},
    {TextId::MenuRedo, "&R. Redo", "&R. 重做"},
    {TextId::MenuCut, "&T. Cut", "&T. 剪切"},
    {TextId::MenuCopy, "&O. Copy", "&O. 复制"},
    {TextId::MenuPaste, "&I. Paste", "&I. 粘贴"},
    {TextId::MenuSelectAll, "&L. Select all inputs", "&L. 全选输入"},
    {TextId::MenuClearRow, "&D. Clear 1 row", "&D. 清空一行"},
    {TextId::MenuClearColumn, "&C. Clear 1 column", "&C. 清空一列"},
    {TextId::MenuDeleteRow, "&P. Delete 1 row", "&P. 删除一行"},
    {TextId::MenuDeleteColumn, "&M. Delete 1 column", "&M. 删除一列"},
    {TextId::MenuClearCorrelations, "&A. Clear correlations", "&A. 清空相关性"},
    {TextId::MenuMemo, "&N. Memo", "&N. 备忘"},
    {TextId::MenuView, "&V. View", "&V. 查看"},
    {TextId::MenuDisplayChart, "&C. Display chart", "&C. 显示图表"},
    {TextId::MenuDisplayToolbar, "&O. Display toolbar", "&O. 显示工具条"},
    {TextId::MenuMarkRow, "&H. Mark entire row", "&H. 标记整行"},
    {TextId::MenuMarkColumn, "&V. Mark entire column", "&V. 标记整列"},
    {TextId::MenuMarkCorrelation, "&R. Mark correlation (right-click)", "&R. 标记相关性（右键）"},
    {TextId::MenuGoToRoof, "&G. Go to correlations", "&G. 转到相关性"},
    {TextId::MenuZoomIn, "&I. Zoom in", "&I. 放大"},
    {TextId::MenuZoomOut, "&U. Zoom out", "&U. 缩小"},
    {TextId::MenuActualSize, "&A. Actual size", "&A. 实际大小"},
    {TextId::MenuFitToWindow, "&F. Fit to window", "&F. 适合窗口"},
    {TextId::MenuAnalysis, "&A. Analysis", "&A. 分析"},
    {TextId::MenuMarkTop3, "&T. Mark top 3", "&T. 标记前三"},
    {TextId::MenuMarkLast3, "&L. Mark last 3", "&L. 标记后三"},
    {TextId::MenuRankingRobustness, "&R. Ranking robustness", "&R. 排序稳健性"},
    {TextId::MenuPairwiseImportance, "&I. Importance by pairwise comparison", "&I. 两两比较定重要度"},
    {TextId::PairwiseTitle, "Importance by pairwise comparison", "两两比较定重要度"},
    {TextId::PairwiseIntro,
     "How much more important is the requirement of the row (A) than that of the column (B)? "
     "Pairs left empty are allowed once every requirement is linked to the others.",
     "行中的需求（A）比列中的需求（B）重要多少？只要每项需求都与其他需求有所关联，可以留空部分比较。"},
    {TextId::PairwiseKeys,
     "Keys: 1 to 9: A that many times as important; / then 2 to 9: B; + and - one step towards A or B; "
     "Delete clears; F2 opens the list.",
     "按键：1 至 9：A 的重要度为 B 的几倍；先按 / 再按 2 至 9：B 为 A 的几倍；+ 和 - 向 A 或 B 移一级；"
     "Delete 清除；F2 打开列表。"},
    {TextId::PairwiseNotCompared, "not compared", "未比较"},
    {TextId::PairwiseEqual, "equal", "同等重要"},
    {TextId::PairwiseModerately, "%1 moderately more important", "%1 稍微重要"},
    {TextId::PairwiseStrongly, "%1 strongly more important", "%1 明显重要"},
    {TextId::PairwiseVeryStrongly, "%1 very strongly more important", "%1 非常重要"},
    {TextId::PairwiseExtremely, "%1 much more important", "%1 极其重要"},
    {TextId::PairwiseTimes, "%1 is %2 times as important as %3", "%1 的重要度是 %3 的 %2 倍"},
    {TextId::PairwiseHeadNumber, "No.", "序号"},
    {TextId::PairwiseHeadName, "Customer requirement", "客户需求"},
    {TextId::PairwiseHeadWeight, "Weight", "权重"},
    {TextId::PairwiseHeadImportance, "Importance", "重要度"},
    {TextId::PairwiseHeadNow, "Now", "现值"},
    {TextId::PairwiseConsistent, "Consistency ratio CR = %1: consistent", "一致性比率 CR = %1：一致"},
    {TextId::PairwiseInconsistent, "Consistency ratio CR = %1: inconsistent: revisit the pairs below",
     "一致性比率 CR = %1：不一致，请重新考虑以下各对"},
    {TextId::PairwiseWorstPair, "%1 against %2: given %3, the weights say %4", "%1 对 %2：给定 %3，权重对应 %4"},
    {TextId::PairwiseCompared, "%1 of %2 pairs compared", "已比较 %1/%2 对"},
    {TextId::PairwiseUnconnected, "Still to be compared with the others: %1", "尚需与其他需求比较：%1"},
    {TextId::PairwiseTooFew, "Name at least two customer requirements to compare them.",
     "请至少为两项客户需求命名后再进行比较。"},
    {TextId::PairwiseApply, "Apply", "应用"},
    {TextId::MenuPreviewCorrelations, "&P. Preview all correlations", "&P. 预览全部相关性"},
    {TextId::MenuOutput, "&O. Output", "&O. 输出"},
    {TextId::MenuReport, "&G. Report", "&G. 生成报告"},
    {TextId::MenuSnapshot, "&W. Snapshot", "&W. 截取窗口"},
    {TextId::MenuPrint, "&P. Print...", "&P. 打印..."},
    {TextId::MenuExportCsv, "&C. Export CSV", "&C. 导出 CSV"},
    {TextId::MenuNextPhase, "&N. Next phase", "&N. 下一阶段"},
    {TextId::NextPhaseNoWeights,
     "The technical relative weights are not computed yet: please input the importances and the relationships first.",
     "技术需求的相对权重尚未算出：请先填入重要度和相关关系。"},
    {TextId::NextPhaseNoNames,
     "No technical requirement has a name: please name the technical requirements to carry into the next phase.",
     "技术需求都没有名称：请先为要带入下一阶段的技术需求命名。"},
    {TextId::NextPhaseLeftOut,
     "The next phase holds at most 15 requirements. These technical requirements are left out:",
     "下一阶段最多容纳 15 项需求。以下技术需求不会带入："},
    {TextId::NextPhaseGoOn, "Make the next phase without them?", "不带入这些需求，继续生成下一阶段吗？"},
    {TextId::NextPhaseMemo, "Previous phase: ", "上一阶段："},
    // report and table export
    {TextId::ReportTitle, "House of Quality report", "质量屋报告"},
    {TextId::ReportFile, "Project file: ", "项目文件："},
    {TextId::ReportDate, "Date: ", "日期："},
    {TextId::ReportVersion, "Program version: ", "程序版本："},
    {TextId::ReportHouse, "House of Quality", "质量屋"},
    {TextId::ReportTechnicalRanking, "Technical requirements ranked by relative weight", "技术需求（按相对权重排序）"},
    {TextId::ReportCustomerRanking, "Customer requirements ranked by relative weight", "客户需求（按相对权重排序）"},
    {TextId::ReportCharts, "Evaluation charts", "评估图表"},
    {TextId::ReportCorrelations, "Correlations", "相关性"},
    {TextId::ReportMemo, "Memo", "备忘"},
    {TextId::ReportNone, "None", "无"},
    {TextId::ReportRank, "Rank", "排名"},
    {TextId::ReportNumber, "No.", "序号"},
    {TextId::ReportCustomerRequirement, "Customer requirement", "客户需求"},
    {TextId::ReportTechnicalRequirement, "Technical requirement", "技术需求"},
    {TextId::ReportOwnRating, "Own rating", "本公司评分"},
    {TextId::ReportTechnicalEvaluation, "Technical evaluation", "技术评估"},
    {TextId::ReportCompetitorA, "Competitor A", "竞争对手A"},
    {TextId::ReportCompetitorB, "Competitor B", "竞争对手B"},
    {TextId::ReportOwnCompany, "Own company", "本公司"},
    {TextId::ReportPageNumber, "Page %1 of %2", "第 %1 页，共 %2 页"},
    {TextId::ReportFailed, "Failed to write the report!", "报告写入失败！"},
    {TextId::ExportFailed, "Failed to export the table!", "表格导出失败！"},
    // command line
    {TextId::CliDescription, "Velquor, the House of Quality editor.", "Velquor，质量屋编辑器。"},
    {TextId::CliFile, "The project to open, or to export with an export option.",
     "要打开的项目；与导出选项同用时为要导出的项目。"},
    {TextId::CliExportPdf, "Writes the report of FILE.vlq to OUT.pdf without a window, then ends.",
     "不开窗口，将 FILE.vlq 的报告写入 OUT.pdf 后结束。"},
    {TextId::CliExportCsv, "Writes the tables of FILE.vlq to OUT.csv without a window, then ends.",
     "不开窗口，将 FILE.vlq 的表格写入 OUT.csv 后结束。"},
    {TextId::CliNextPhase, "Writes the next phase of FILE.vlq to OUT.vlq without a window, then ends.",
     "不开窗口，将 FILE.vlq 的下一阶段写入 OUT.vlq 后结束。"},
    {TextId::CliLang, "Language of the export: en or cn.", "导出语言：en 或 cn。"},
    {TextId::CliBadLanguage, "Unknown language (en or cn): ", "未知语言（en 或 cn）："},
    {TextId::CliNoInput, "Name the project to export: ", "请指定要导出的项目："},
    {TextId::CliOneExport, "Only one export at a time.", "一次只能导出一项。"},
    {TextId::CliTooMany, "Only one project can be named.", "只能指定一个项目。"},
    {TextId::CliCannotRead, "cannot read ", "无法读取 "},
    {TextId::CliCannotWrite, "cannot write ", "无法写入 "},
    {TextId::FileNotRegular, "Not a regular file", "不是普通文件"},
    {TextId::ExportSameFile,
     "The output is the project's own file and would replace it: ", "输出文件就是项目文件本身，会覆盖项目："},
    {TextId::ExportWrittenReport, "Report written: ", "报告已写入："},
    {TextId::ExportWrittenTable, "Table written: ", "表格已写入："},
    {TextId::ButtonOpen, "Open", "打开"},
    {TextId::ButtonClose, "Close", "关闭"},
    {TextId::FilterProject, "VLQ files (*.vlq)", "VLQ文件(*.vlq)"},
    {TextId::FilterPdf, "PDF files (*.pdf)", "PDF文件(*.pdf)"},
    {TextId::FilterCsv, "CSV files (*.csv)", "CSV文件(*.csv)"},
    {TextId::FilterAll, "All files (*)", "所有文件 (*)"},
    {TextId::CliUsage, "Usage: ", "用法："},
    {TextId::CliOptionsWord, "[options]", "[选项]"},
    {TextId::CliOptions, "Options:", "选项："},
    {TextId::CliArguments, "Arguments:", "参数："},
    {TextId::CliHelp, "Displays help on commandline options.", "显示命令行选项的帮助。"},
    {TextId::CliHelpAll, "Displays help including Qt specific options.", "显示帮助，包括 Qt 专用的选项。"},
    {TextId::CliVersion, "Displays version information.", "显示版本信息。"},
    {TextId::CellCustomerRequirement, "customer requirement ", "客户需求 "},
    {TextId::CellTechnicalRequirement, "technical requirement ", "技术需求 "},
    {TextId::CellTechnicalColumn, "Technical requirement ", "技术需求 "},
    {TextId::CellSalesPoint, "Sales point", "销售点"},
    {TextId::CellSeparator, ", ", "，"},
    {TextId::CellRuleSeparator, ":", "："},
    {TextId::PasteFixedCell, "Nothing can be pasted here: the program writes this cell. Nothing was pasted.",
     "此处不能粘贴：该单元格由程序填写。未粘贴任何内容。"},
    {TextId::PasteOutsideSheet, "The copied cells reach beyond the sheet from this cell. Nothing was pasted.",
     "从此单元格起，复制的单元格超出了表格。未粘贴任何内容。"},
    {TextId::MenuLanguage, "&L. Language", "&L. 语言"},
    {TextId::MenuChinese, "&C. 中文", "&C. 中文"},
    {TextId::MenuEnglish, "&E. English", "&E. English"},
    {TextId::MenuTheme, "&T. Theme", "&T. 主题"},
    {TextId::MenuGrey, "&G. Grey", "&G. 灰色"},
    {TextId::MenuBlue, "&B. Blue", "&B. 蓝色"},
    {TextId::MenuGreen, "&L. Green", "&L. 绿色"},
    {TextId::MenuHelp, "&H. Help", "&H. 帮助"},
    {TextId::MenuQuickStart, "&U. How to use", "&U. 快速入门"},
    {TextId::MenuExample, "&E. Example (random)", "&E. 示例 (随机)"},
    {TextId::MenuFeedback, "&F. Feedback", "&F. 问题反馈"},
    {TextId::MenuLatestVersion, "&V. Latest version", "&V. 下载最新版"},
    {TextId::MenuCertificate, "&S. Security certificate", "&S. 安全认证"},
    {TextId::MenuAbout, "&A. About", "&A. 关于"},
    // help: random example
    {TextId::ExampleCustomer, "Customer requirement ", "客户需求 "},
    {TextId::ExampleTechnical, "T. requirement ", "技术需求 "},
    {TextId::ExampleCompetitorA, "Competitor A", "竞争对手 A"},
    {TextId::ExampleCompetitorB, "Competitor B", "竞争对手 B"},
    {TextId::ExampleYourCompany, "Your company", "贵公司"},
    // output: snapshot
    {TextId::SnapshotSucceeded, "Snapshotted successfully!", "截图成功！"},
    {TextId::SnapshotSavePath, "(Save path - ", "(保存路径 - "},
    {TextId::SnapshotFailed, "failed to snapshot!", "截图失败！"},
    // help: quick start (the guide's 25 lines)
    {TextId::QuickStartTitle, "How to use", "快速入门"},
    {TextId::GuideFace, "Liberation Sans", "Noto Serif CJK SC"},
    {TextId::GuideText,
     "The following STEPs correspond to the areas marked by left numbers:\n"
     "\n"
     "Step 1. Input Customer Requirements\n"
     "\n"
     "Step 2. Define the importance according to the customer feedback (value: 0-10 decimal, 0 is excluded)\n"
     "\n"
     "Step 3. Decide the customer satisfaction of competitor, your company and your target (value: 1-5 integer)\n"
     "\n"
     "Step 4. Analyze the customer requirements, define the sales point according to your company (value: 1/1.2/1.5)\n"
     "\n"
     "Step 5. Input Technical Requirements (remark: double click is needed due to the limitation of the development "
     "platform)\n"
     "\n"
     "Step 6. Define the correlation between technical requirements\n"
     "\n"
     "Step 7. Define the technical position of competitor, your company and your design target (value: 1-5 integer)\n"
     "\n"
     "Step 8. Decide the improvement direction of technical requirements (value: +/-)\n"
     "\n"
     "Step 9. Define the relationships between customer requirements and technical requirements (value: 1/3/9)\n"
     "\n"
     "\n"
     "Remark: \n"
     "1. The above steps are for reference only, they can be adjuested to your preferences\n"
     "2. The user can use [Example] in the [Help] for deeper understanding of VLQ. All data is generated by random, "
     "maybe it could not reflect fact exactly, for your reference only\n"
     "3. The software supports the process from customer requrirements to technical requirements only",
     "以下步骤与左侧数字所标记的区域一一对应：\n"
     "\n"
     "步骤1. 输入客户需求\n"
     "\n"
     "步骤2. 根据客户反馈，确定客户需求的重要程度（数值：0-10 小数，不包括0）\n"
     "\n"
     "步骤3. 确定竞争对手，贵公司及贵公司目标对客户需求的满足程度（数值：1-5 取整）\n"
     "\n"
     "步骤4. 分析客户需求，根据贵公司实际情况定义其重要程度（数值：1/1.2/1.5）\n"
     "\n"
     "步骤5. 输入技术需求（备注：由于开发平台的限制，输入时，需要双击单元格）\n"
     "\n"
     "步骤6. 确定技术需求之间的相关性\n"
     "\n"
     "步骤7. 确定竞争对手，贵公司及贵公司设计目标针对技术需求当前所处的位置（数值： 1-5 取整）\n"
     "\n"
     "步骤8. 针对技术需求，确定未来改进方向（数值：+/-）\n"
     "\n"
     "步骤9. 确定客户需求和技术需求之间的相关性（数值：1/3/9）\n"
     "\n"
     "\n"
     "特别说明：\n"
     "1. 以上步骤仅作参考，可根据个人习惯作适当调整\n"
     "2. 用户可以使用【帮助】中的【示例】来深入了解VLQ。【示例】的数据是随机产生的，可能不能反映实际情况，仅作参考\n"
     "3. 该软件目前仅支持从客户需求到技术需求的过程分析"},
    // help: about and the web links
    {TextId::AboutTitle, "About", "关于"},
    {TextId::AboutProduct, "Velquor", "Velquor"},
    {TextId::AboutEdition, " PRO", " 专业版"},
    {TextId::AboutCertificate, "Security Certificate", "安全认证"},
    {TextId::AboutCertificateTip, "Click to view (internet connection needed)", "点击查看（需要联网）"},
    {TextId::AboutVersion, "Version: %1", "版本：%1"},
    {TextId::AboutBuilt, "Built: %1", "构建日期：%1"},
    {TextId::AboutQt, "Qt: %1", "Qt：%1"},
    {TextId::AboutLicence, "Licence: %1", "许可：%1"},
    {TextId::AboutLicenceUnstated, "not stated in this build", "本版本未注明"},
    {TextId::AboutProblems, "Problems: Help > Feedback", "问题：帮助 > 问题反馈"},
    {TextId::WebAddressMissing, "No web address was given when this program was built.", "构建本程序时未设定网址。"},
    // feedback window
    {TextId::FeedbackTitle, "Feedback", "问题反馈"},
    {TextId::FeedbackSubject, "Subject", "主题"},
    {TextId::FeedbackDescription, "Description", "描述"},
    {TextId::FeedbackEmail, "Your email", "邮箱"},
    {TextId::FeedbackSend, "Send", "发送"},
    {TextId::FeedbackConnecting, "Connecting the SMTP...", "正在连接SMTP..."},
    {TextId::FeedbackSending, "Sending...(", "正在发送...("},
    {TextId::FeedbackPercent, "%)", "%)"},
    {TextId::FeedbackFailed, "Failed! Please check your network.", "发送失败! 请检查网络连接。"},
    {TextId::FeedbackSucceeded, "Succeeded! Thanks for your feedback.", "发送成功! 谢谢反馈。"},
    {TextId::MailConnectionRefused, "The server refused the connection.", "服务器拒绝了连接。"},
    {TextId::MailTimedOut, "The server did not answer in time.", "服务器没有及时应答。"},
    {TextId::MailConnectionClosed, "The server closed the connection.", "服务器关闭了连接。"},
    {TextId::MailLoginRefused, "The server refused the account or password.", "服务器拒绝了账号或密码。"},
    {TextId::MailCertificateNotTrusted, "The server's certificate is not trusted.", "服务器的证书不受信任。"},
    {TextId::MailStartTlsNotOffered, "The server does not offer encryption (STARTTLS).",
     "服务器不提供加密（STARTTLS）。"},
    {TextId::MailRecipientRefused, "The server refused the feedback mailbox.", "服务器拒绝了反馈邮箱。"},
    {TextId::FeedbackMailboxLabel, "用户邮箱：", "用户邮箱："},
    {TextId::FeedbackNotSetUp,
     "Feedback mail is not set up.\nPlease fill in these keys in section [Feedback] of the settings file\n%1:\n%2",
     "问题反馈邮件尚未设置。\n请在设置文件\n%1\n的 [Feedback] 节中填写以下键：\n%2"},
    {TextId::FeedbackCleartext,
     "Security=None sends the password unencrypted: it is allowed only for a mail server on this computer.",
     "Security=None 会以明文发送密码：只允许用于本机上的邮件服务器。"},
    {TextId::ReportPairwiseReading,
     "Each cell: how many times as important the requirement of its row is as that of its column.",
     "每格：该行需求的重要度是该列需求的几倍。"},
    {TextId::ReportPairwiseFromComparison, "Importance from the comparison", "比较所得重要度"},
    {TextId::ReportPairwiseInSheet, "Importance in the sheet", "表中现有重要度"},
    {TextId::ReportPairwiseConsistent, "Consistency ratio CR = %1 (consistent)", "一致性比率 CR = %1（一致）"},
    {TextId::ReportPairwiseInconsistent, "Consistency ratio CR = %1 (inconsistent)", "一致性比率 CR = %1（不一致）"},
    {TextId::ReportPairwiseAndCount, "%1, %2", "%1，%2"},
    {TextId::PairwiseListSeparator, ", ", "、"},
};
// Together with the order check below, this makes each key from 0 up to Count - 1 name a row of
// its own, so a lookup by any key below Count reads inside the table. A key added without a row,
// or a row added without a key, changes one side of the count and stops the build here rather than
// shifting later texts onto the wrong keys.
static_assert(std::size(kTable) == static_cast<std::size_t>(TextId::Count), "a key without its texts");

// Looking a text up by its key's number needs the table in the keys' order.
constexpr bool inKeyOrder() {
  // Runs at compile time, evaluated by the static_assert below, over every row. If two rows were
  // swapped, say the rows at positions 3 and 4, the row at position 3 holds the key numbered 4 and
  // the check fails at i = 3, before any text could be shown under the wrong key.
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    // Compares the key's underlying number with the position, so a row whose key is in the right
    // place by name but whose enumerator has a different value also fails.
    if (static_cast<std::size_t>(kTable[i].id) != i) return false;
  }
  // Reached only when each row matched its position.
  return true;
}
// Fails the build for a row out of order, so the direct indexing in trEnglish and trChinese never
// reads another key's text. Since row 0 holds CapDirection, this also proves that CapDirection's
// value is 0 and that the keys run on from there one by one.
static_assert(inKeyOrder(), "the table's lines are not in the order of the keys in Texts.h");
}  // namespace

// Chooses the column by language: only Language::English reads the English column, and any other
// value reads the Chinese one. Both paths return the stored view as it is, placeholders included.
std::string_view translate(TextId id, Language language) {
  return language == Language::English ? trEnglish(id) : trChinese(id);
}
// Reads the row at the key's number with no range check, relying on the two static_asserts above;
// `id` must be a real key below Count, as TextId::Count itself names no row. For example,
// TextId::CapDirection has value 0, so it reads kTable[0].english, "Direction of improvement".
std::string_view trEnglish(TextId id) { return kTable[static_cast<int>(id)].english; }
// Reads the same row as trEnglish, the Chinese column, under the same rule on `id`. For example,
// TextId::CapPlus sits at position 1 and gives "+", the same text as in English.
std::string_view trChinese(TextId id) { return kTable[static_cast<int>(id)].chinese; }

}  // namespace vlq
