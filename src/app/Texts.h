/*
 * Holds every user-visible text in one X-macro table, VLQ_TEXTS, where each entry gives a key, its
 * English text and its Chinese text. The table is expanded here once to build the TextId
 * enumeration, so an entry's position in the table fixes its numeric id, and Count gives the
 * number of entries. translate, trEnglish and trChinese map an id to its text: one for a chosen
 * Language, the others for one fixed column each. Language has two values, and Other swaps them.
 * Any other expansion of VLQ_TEXTS walks the entries in the same order, so its results line up
 * with TextId by position.
 */
#pragma once
// Every text that the user sees, in both languages, under one key each.

#include <string>
#include <string_view>

namespace vlq {

// Chinese is listed first, so it has value 0 and a value-initialised Language is Chinese. Each
// VLQ_TEXTS entry is written English first, then Chinese, which is the opposite order, so match
// them by name and not by position. A switch over Language has exactly these two cases to cover.
enum class Language { Chinese, English };

// X(key, English, Chinese)
#define VLQ_TEXTS(X)                                                                               \
  /* sheet captions */                                                                             \
  X(CapDirection, "Direction of improvement", "改进方向")                                        \
  X(CapPlus, "+", "+")                                                                             \
  X(CapPositive, "Pos. improvement", "正向改进")                                                 \
  X(CapMinus, "-", "-")                                                                            \
  X(CapNegative, "Neg. improvement", "反向改进")                                                 \
  X(CapAbsoluteWeights, "Absolute weights", "绝对权重")                                          \
  X(CapRelativeWeights, "Relative weights", "相对权重")                                          \
  X(CapDesignTargets, "Design targets", "改进目标")                                              \
  X(CapSatisfaction, "Customer satisfaction", "客户满意度")                                      \
  X(CapStrong, "Strong relationship（9）", "强相关（9）")                                        \
  X(CapModerate, "Moderate relationship（3）", "中等相关（3）")                                  \
  X(CapWeak, "Weak relationship（1）", "弱相关（1）")                                            \
  X(CapRatingScale, "1-Worst; 5-Best", "1-最差；5-最好")                                         \
  X(CapCornerTechnical, "Technical", "技术")                                                            \
  X(CapCornerRequirements, "Requirements", "需求")                                                         \
  X(CapCornerCustomer, "Customer", "客户")                                                          \
  X(SheetCaptionFace, "Arial", "宋体")                                                             \
  /* caption labels */                                                                             \
  X(LabelImportance, "Importance", "重要度")                                                     \
  X(LabelCustomerTargets, "Customer targets", "客户目标")                                        \
  X(LabelImprovementRatio, "Improvement ratio", "改进率")                                        \
  X(LabelSalesPoints, "Sales points", "销售点")                                                  \
  X(LabelAbsoluteWeights, "Absolute weights", "绝对权重")                                        \
  X(LabelRelativeWeights, "Realtive weights", "相对权重")                                        \
  X(LabelTechnical, "Technical", "技术")                                                           \
  X(LabelEvaluation, "evaluation", "评估")                                                         \
  X(LabelEmptyTip, "double click and type...", "双击输入...")                                    \
  X(LabelInputPrompt, "请输入（Please input）：", "请输入（Please input）：")                  \
  X(UiFace, "Arial", "宋体")                                                                       \
  /* message box titles */                                                                         \
  X(TitleMessage, "Message:", "信息：")                                                          \
  X(TitleWarning, "Warning:", "警告：")                                                          \
  X(ButtonOk, "OK", "确定")                                                                       \
  X(ButtonCancel, "Cancel", "取消")                                                               \
  X(ButtonYes, "Yes", "是")                                                                       \
  X(ButtonNo, "No", "否")                                                                         \
  /* input rules */                                                                                \
  X(RuleRelationship, "Please input the number: ‘1', '3' or '9'", "请输入数字： ‘1‘，’3‘或’9'") \
  X(RuleImportance, "Please input a number: '(0-10]'\n[0-excluded, 10-inclued]",                  \
    "请输入一个数字：‘(0-10]’\n[0-不包括, 10-包括]")                                        \
  X(RuleSalesPoint, "Please input the number: ‘1', '1.2' or '1.5'", "请输入数字：'1‘, ’1.2‘或’1.5'") \
  X(RuleRating, "Please input an integer: ‘1-5'", "请输入一个整数：'1-5'")                     \
  X(RuleDirection, "Please input the symbol: ‘+' or '-'", "请输入字符：‘+‘或’-'")              \
  /* hints of the sheet */                                                                         \
  X(HintImportance, "(0-10]", "(0-10]")                                                            \
  X(HintRelationship, "1/3/9", "1/3/9")                                                            \
  X(HintRating, "1/2/3/4/5", "1/2/3/4/5")                                                          \
  X(HintSalesPoint, "1/1.2/1.5", "1/1.2/1.5")                                                      \
  X(HintDirection, "+/-", "+/-")                                                                   \
  X(HintCompetitor, "Competitor", "竞争对手")                                                    \
  X(HintYourCompany, "Your company", "贵公司")                                                   \
  X(HintCorner, "double click to modify", "双击可修改")                                         \
  /* timing messages */                                                                            \
  X(TimeSuffix, " Sec.", "秒")                                                                    \
  X(TimeBooting, "Time Consumption (Booting): ", "耗时（启动）：")                             \
  X(TimeCalculation, "Time Consumption (Calculation): ", "耗时（计算）：")                     \
  X(TimeNew, "Time Consumption (New file): ", "耗时（新建文件）：")                            \
  X(TimeOpen, "Time Consumption (Open file): ", "耗时（打开文件）：")                          \
  X(TimeSave, "Time Consumption (Save file): ", "耗时（保存文件）：")                          \
  X(TimeSaveAs, "Time Consumption (Save as): ", "耗时（另存为）：")                             \
  X(TimeClearRow, "Time Comsumption (Clear 1 row): ", "耗时（清空一行）：")                    \
  X(TimeClearColumn, "Time Comsumption (Clear 1 column): ", "耗时（清空一列）：")              \
  X(TimeDeleteRow, "Time Comsumption (Delete 1 row): ", "耗时（删除一行）：")                  \
  X(TimeDeleteColumn, "Time Comsumption (Delete 1 column): ", "耗时（删除一列）：")            \
  X(TimeSnapshot, "Time Comsumption (Snapshot): ", "耗时（截取窗口）：")                       \
  X(TimeExample, "Time Consumption (Example): ", "耗时（示例）：")                              \
  X(TimeNextPhase, "Time Consumption (Next phase): ", "耗时（下一阶段）：")                      \
  /* main window */                                                                                \
  X(Welcome, "Welcome to \"VLQ\"!", "欢迎使用\"VLQ\"！")                                         \
  X(AutosaveCaption, "Autosave (interval: mins)", "自动保存（间隔：分钟）")                     \
  X(AutosaveTip, "Please input an integer: 1-15", "输入整数：1-15")                              \
  X(SavedManual, "Last time (Manual): ", "最近保存（手动）：")                                   \
  X(SavedAuto, "Last time (Autosave): ", "最近保存（自动）：")                                   \
  X(SavedManualKeyword, "Manual", "手动")                                                          \
  X(SavedAutoKeyword, "Autosave", "自动")                                                          \
  X(TitleOpen, "Velquor (VLQ  ", "Velquor（VLQ  ")                                              \
  X(TitleClose, ") ", "）")                                  \
  X(UntitledName, "Untitled.vlq", "未命名.vlq")                                                   \
  X(PenPositive, "  Positive correlation", "  正相关")                                            \
  X(PenNegative, "  Negative correlation", "  负相关")                                            \
  X(PenClear, "  Clear correlation", "  清除相关性")                                              \
  X(TipNew, "New", "新建")                                                                         \
  X(TipOpen, "Open", "打开")                                                                       \
  X(TipSave, "Save", "保存")                                                                       \
  X(TipRedo, "Redo", "重复")                                                                       \
  X(TipUndo, "Undo", "撤销")                                                                       \
  /* correlation roof */                                                                            \
  X(SelectPenFirst, "Please select the left checkbox first!", "请首先选择左侧选择框！")        \
  X(RightClickToView, "Right click to view the correlation", "右键可查看相关性")               \
  X(RightClickEnabled, "Right click to display the correlation.", "右键查看相关性。")          \
  X(NoCorrelation, "No correlation", "无相关性")                                                \
  X(MarkAccessible, "Technical requirements %1 and %2: %3", "技术需求 %1 与 %2：%3")              \
  X(RequirementNamed, "%1 \"%2\"", "%1「%2」")                                                    \
  X(OverviewTitle, "All correlations", "全部相关性")                                            \
  X(OverviewPositive, "Positive correlation", "正相关")                                          \
  X(OverviewNegative, "Negative correlation", "负相关")                                          \
  X(OverviewOpen, " (", "（")                                                                     \
  X(OverviewClose, ")", "）")                                                                     \
  X(OverviewNote, "Statistics direction: from left to right, from the bottom to the top",       \
    "统计方向：从左到右，从下往上")                                                              \
  X(ClearCorrelationsQuestion, "Do you want to clear all correlations (roof) ?",                \
    "确认清空全部相关性吗（屋顶部分）？")                                                         \
  /* names for screen readers */                                                                   \
  X(AccessibleTechnical, "Technical requirement %1", "技术需求 %1")                               \
  X(AccessibleCompetitor, "Competitor %1", "竞争对手%1")                                           \
  X(AccessibleRoof, "Correlation roof", "相关性屋顶")                                              \
  X(AccessibleSheet, "House of Quality sheet", "质量屋表格")                                       \
  X(AccessibleCellPosition, "Current cell", "当前单元格")                                          \
  X(AccessibleBusy, "Busy", "忙碌")                                                                \
  /* analysis and charts */                                                                        \
  X(PleaseInputData, "Please input data!", "请填入数据！")                                       \
  X(ChartZoomIn, "double click to zoom in...", "双击放大...")                                     \
  X(ChartZoomOut, "double click to zoom out...", "双击缩小...")                                   \
  /* ranking robustness window */                                                                   \
  X(RobustnessTitle, "Ranking robustness", "排序稳健性")                                           \
  X(RobustnessRank, "Rank", "排名")                                                                \
  X(RobustnessName, "Technical requirement", "技术需求")                                          \
  X(RobustnessWeight, "Relative weight", "相对权重")                                              \
  X(RobustnessTopThree, "In top 3", "进入前 3")                                                   \
  X(RobustnessRange, "Rank range", "排名范围")                                                     \
  X(RobustnessOtherScale, "Rank with 1-3-5", "1-3-5 时排名")                                      \
  X(RobustnessTopKept, "The top 3 stay the top 3 in %1 % of trials",                               \
    "前 3 名在 %1 % 的试验中保持不变")                                                               \
  X(RobustnessSwap, "; '%1' and '%2' swap places in %3 %.", "；“%1”与“%2”在 %3 % 的试验中互换位置。") \
  X(RobustnessNoSwap, "; none of them is ever overtaken.", "；其中没有一项被超过。")                 \
  X(RobustnessOtherScaleReorders, " Counting 9 as 5 (1-3-5) reorders the top 3.",                 \
    "若以 5 代替 9（1-3-5），前 3 名的次序会改变。")                                               \
  X(RobustnessNoWeights, "No technical weights yet: enter importances and relationships.",         \
    "尚无技术权重：请填入重要度和相关关系。")                                                       \
  X(RobustnessNote,                                                                                  \
    "%1 trials, each importance drawn within ±1 of its value; rank range: 5th to 95th percentile; " \
    "the last column counts a strong relationship (9) as 5.",                                        \
    "%1 次试验，每个重要度在其值 ±1 范围内随机取值；排名范围：第 5 至第 95 百分位；"               \
    "最后一列把强相关（9）按 5 计算。")                                                              \
  /* document commands */                                                                        \
  X(SavePrompt, "Do you want to save the changes?", "是否保存修改？")                           \
  X(QuitConfirm, "Are you sure you want to quit?", "确认退出吗？")                              \
  X(RowClearForbidden, "The row is forbidden to be cleared!", "禁止清空该行！")                \
  X(ColumnClearForbidden, "The column is forbidden to be cleared!", "禁止清空该列！")         \
  X(RowDeleteForbidden, "The row is forbidden to be deleted!", "禁止删除该行！")                \
  X(ColumnDeleteForbidden, "The column is forbidden to be deleted!", "禁止删除该列！")         \
  X(SavedSuccessfully, "Saved successfully!", "保存成功！")                                     \
  X(SaveFailed, "Failed to save!", "保存失败！")                                                \
  X(OpenFailed, "Failed to open!", "打开失败！")                                                \
  X(NotProjectFile, "This file is not a project file.", "该文件不是项目文件。")                  \
  /* autosave */                                                                                   \
  X(AutosaveInvalid, "Please input a number: '[1-15]'", "请输入一个数字：‘[1-15]’")             \
  X(AutosaveFailed, "Autosave failed: ", "自动保存失败：")                                       \
  /* memo window */                                                                                \
  X(MemoTitle, "Memo", "备忘")                                                                     \
  X(MemoFile, "File - ", "文件 - ")                                                                \
  X(MemoNoFile, "File - No", "文件 - 无")                                                          \
  X(MemoSave, "Save", "保存")                                                                      \
  X(MemoHint, "No memo\n(Tips: please save the project first, then add a memo.)",                  \
    "无备忘\n(提示：请首先保存项目，再添加备忘。)")                                             \
  X(MemoUntitled, "The project wasn't save, cannot add a memo!", "当前项目未保存，无法添加备忘！") \
  X(MemoSaved, "The memo was saved successfully!", "备忘保存成功！")                            \
  X(MemoSavePrompt, "Do you want to save the memo?", "是否保存备忘？")                          \
  /* menus */                                                                                      \
  X(MenuFile, "&F. File", "&F. 文件")                                                              \
  X(MenuNew, "&N. New", "&N. 新建")                                                                \
  X(MenuOpen, "&O. Open", "&O. 打开")                                                              \
  X(MenuSave, "&S. Save", "&S. 保存")                                                              \
  X(MenuSaveAs, "&A. Save as", "&A. 另存为")                                                      \
  X(MenuExit, "&X. Exit", "&X. 退出")                                                              \
  X(MenuEdit, "&E. Edit", "&E. 编辑")                                                              \
  X(MenuUndo, "&U. Undo", "&U. 撤销")                                                              \
  X(MenuRedo, "&R. Redo", "&R. 重做")                                                              \
  X(MenuClearRow, "&D. Clear 1 row", "&D. 清空一行")                                              \
  X(MenuClearColumn, "&C. Clear 1 column", "&C. 清空一列")                                        \
  X(MenuDeleteRow, "&P. Delete 1 row", "&P. 删除一行")                                            \
  X(MenuDeleteColumn, "&M. Delete 1 column", "&M. 删除一列")                                      \
  X(MenuClearCorrelations, "&A. Clear correlations", "&A. 清空相关性")                           \
  X(MenuMemo, "&N. Memo", "&N. 备忘")                                                              \
  X(MenuView, "&V. View", "&V. 查看")                                                              \
  X(MenuDisplayChart, "&C. Display chart", "&C. 显示图表")                                       \
  X(MenuDisplayToolbar, "&O. Display toolbar", "&O. 显示工具条")                                \
  X(MenuMarkRow, "&H. Mark entire row", "&H. 标记整行")                                          \
  X(MenuMarkColumn, "&V. Mark entire column", "&V. 标记整列")                                    \
  X(MenuMarkCorrelation, "&R. Mark correlation (right-click)", "&R. 标记相关性（右键）")        \
  X(MenuAnalysis, "&A. Analysis", "&A. 分析")                                                      \
  X(MenuMarkTop3, "&T. Mark top 3", "&T. 标记前三")                                              \
  X(MenuMarkLast3, "&L. Mark last 3", "&L. 标记后三")                                            \
  X(MenuRankingRobustness, "&R. Ranking robustness", "&R. 排序稳健性")                          \
  X(MenuPreviewCorrelations, "&P. Preview all correlations", "&P. 预览全部相关性")             \
  X(MenuOutput, "&O. Output", "&O. 输出")                                                          \
  X(MenuReport, "&G. Report", "&G. 生成报告")                                                    \
  X(MenuSnapshot, "&W. Snapshot", "&W. 截取窗口")                                                \
  X(MenuPrint, "&P. Print...", "&P. 打印...")                                                     \
  X(MenuExportCsv, "&C. Export CSV", "&C. 导出 CSV")                                              \
  X(MenuNextPhase, "&N. Next phase", "&N. 下一阶段")                                             \
  X(NextPhaseNoWeights,                                                                            \
    "The technical relative weights are not computed yet: please input the importances and the relationships first.", \
    "技术需求的相对权重尚未算出：请先填入重要度和相关关系。")                                    \
  X(NextPhaseNoNames,                                                                              \
    "No technical requirement has a name: please name the technical requirements to carry into the next phase.", \
    "技术需求都没有名称：请先为要带入下一阶段的技术需求命名。")                                  \
  X(NextPhaseLeftOut,                                                                              \
    "The next phase holds at most 15 requirements. These technical requirements are left out:",    \
    "下一阶段最多容纳 15 项需求。以下技术需求不会带入：")                                        \
  X(NextPhaseGoOn, "Make the next phase without them?", "不带入这些需求，继续生成下一阶段吗？")  \
  X(NextPhaseMemo, "Previous phase: ", "上一阶段：")                                               \
  /* report and table export */                                                                    \
  X(ReportTitle, "House of Quality report", "质量屋报告")                                         \
  X(ReportFile, "Project file: ", "项目文件：")                                                   \
  X(ReportDate, "Date: ", "日期：")                                                               \
  X(ReportVersion, "Program version: ", "程序版本：")                                             \
  X(ReportHouse, "House of Quality", "质量屋")                                                    \
  X(ReportTechnicalRanking, "Technical requirements ranked by relative weight",                    \
    "技术需求（按相对权重排序）")                                                                \
  X(ReportCustomerRanking, "Customer requirements ranked by relative weight",                      \
    "客户需求（按相对权重排序）")                                                                \
  X(ReportCharts, "Evaluation charts", "评估图表")                                                \
  X(ReportCorrelations, "Correlations", "相关性")                                                 \
  X(ReportMemo, "Memo", "备忘")                                                                   \
  X(ReportNone, "None", "无")                                                                     \
  X(ReportRank, "Rank", "排名")                                                                   \
  X(ReportNumber, "No.", "序号")                                                                  \
  X(ReportCustomerRequirement, "Customer requirement", "客户需求")                               \
  X(ReportTechnicalRequirement, "Technical requirement", "技术需求")                             \
  X(ReportOwnRating, "Own rating", "本公司评分")                                                  \
  X(ReportTechnicalEvaluation, "Technical evaluation", "技术评估")                               \
  X(ReportCompetitorA, "Competitor A", "竞争对手A")                                               \
  X(ReportCompetitorB, "Competitor B", "竞争对手B")                                               \
  X(ReportOwnCompany, "Own company", "本公司")                                                    \
  X(ReportPageNumber, "Page %1 of %2", "第 %1 页，共 %2 页")                                    \
  X(ReportFailed, "Failed to write the report!", "报告写入失败！")                               \
  X(ExportFailed, "Failed to export the table!", "表格导出失败！")                               \
  /* command line */                                                                                \
  X(CliDescription, "Velquor, the House of Quality editor.", "Velquor，质量屋编辑器。")          \
  X(CliFile, "The project to open, or to export with an export option.",                           \
    "要打开的项目；与导出选项同用时为要导出的项目。")                                          \
  X(CliExportPdf, "Writes the report of FILE.vlq to OUT.pdf without a window, then ends.",          \
    "不开窗口，将 FILE.vlq 的报告写入 OUT.pdf 后结束。")                                         \
  X(CliExportCsv, "Writes the tables of FILE.vlq to OUT.csv without a window, then ends.",          \
    "不开窗口，将 FILE.vlq 的表格写入 OUT.csv 后结束。")                                         \
  X(CliNextPhase, "Writes the next phase of FILE.vlq to OUT.vlq without a window, then ends.",        \
    "不开窗口，将 FILE.vlq 的下一阶段写入 OUT.vlq 后结束。")                                     \
  X(CliLang, "Language of the export: en or cn.", "导出语言：en 或 cn。")                         \
  X(CliBadLanguage, "Unknown language (en or cn): ", "未知语言（en 或 cn）：")                  \
  X(CliNoInput, "Name the project to export: ", "请指定要导出的项目：")                           \
  X(CliOneExport, "Only one export at a time.", "一次只能导出一项。")                             \
  X(CliTooMany, "Only one project can be named.", "只能指定一个项目。")                           \
  X(CliCannotRead, "cannot read ", "无法读取 ")                                                 \
  X(CliCannotWrite, "cannot write ", "无法写入 ")                                               \
  X(FileNotRegular, "Not a regular file", "不是普通文件")                                       \
  X(ExportSameFile, "The output is the project's own file and would replace it: ",               \
    "输出文件就是项目文件本身，会覆盖项目：")                                                   \
  X(ExportWrittenReport, "Report written: ", "报告已写入：")                                    \
  X(ExportWrittenTable, "Table written: ", "表格已写入：")                                      \
  X(ButtonOpen, "Open", "打开")                                                                   \
  X(ButtonClose, "Close", "关闭")                                                                 \
  X(CellCustomerRequirement, "customer requirement ", "客户需求 ")                               \
  X(CellTechnicalRequirement, "technical requirement ", "技术需求 ")                             \
  X(CellTechnicalColumn, "Technical requirement ", "技术需求 ")                                  \
  X(CellSalesPoint, "Sales point", "销售点")                                                      \
  X(CellSeparator, ", ", "，")                                                                    \
  X(CellRuleSeparator, ":", "：")                                                                 \
  X(MenuLanguage, "&L. Language", "&L. 语言")                                                      \
  X(MenuChinese, "&C. 中文", "&C. 中文")                                                           \
  X(MenuEnglish, "&E. English", "&E. English")                                                     \
  X(MenuTheme, "&T. Theme", "&T. 主题")                                                            \
  X(MenuGrey, "&G. Grey", "&G. 灰色")                                                              \
  X(MenuBlue, "&B. Blue", "&B. 蓝色")                                                              \
  X(MenuGreen, "&L. Green", "&L. 绿色")                                                            \
  X(MenuHelp, "&H. Help", "&H. 帮助")                                                              \
  X(MenuQuickStart, "&U. How to use", "&U. 快速入门")                                            \
  X(MenuExample, "&E. Example (random)", "&E. 示例 (随机)")                                       \
  X(MenuFeedback, "&F. Feedback", "&F. 问题反馈")                                                \
  X(MenuLatestVersion, "&V. Latest version", "&V. 下载最新版")                                  \
  X(MenuCertificate, "&S. Security certificate", "&S. 安全认证")                                \
  X(MenuAbout, "&A. About", "&A. 关于")                                                           \
  /* help: random example */                                                                       \
  X(ExampleCustomer, "Customer requirement ", "客户需求 ")                                        \
  X(ExampleTechnical, "T. requirement ", "技术需求 ")                                             \
  X(ExampleCompetitorA, "Competitor A", "竞争对手 A")                                             \
  X(ExampleCompetitorB, "Competitor B", "竞争对手 B")                                             \
  X(ExampleYourCompany, "Your company", "贵公司")                                                 \
  /* output: snapshot */                                                                           \
  X(SnapshotSucceeded, "Snapshotted successfully!", "截图成功！")                                 \
  X(SnapshotSavePath, "(Save path - ", "(保存路径 - ")                                            \
  X(SnapshotFailed, "failed to snapshot!", "截图失败！")                                          \
  /* help: quick start (the guide's 25 lines) */                                                 \
  X(QuickStartTitle, "How to use", "快速入门")                                                    \
  X(GuideFace, "Liberation Sans", "Noto Serif CJK SC")                                            \
  X(GuideText,                                                                                     \
    "The following STEPs correspond to the areas marked by left numbers:\n" \
    "\n" \
    "Step 1. Input Customer Requirements\n" \
    "\n" \
    "Step 2. Define the importance according to the customer feedback (value: 0-10 decimal, 0 is excluded)\n" \
    "\n" \
    "Step 3. Decide the customer satisfaction of competitor, your company and your target (value: 1-5 integer)\n" \
    "\n" \
    "Step 4. Analyze the customer requirements, define the sales point according to your company (value: 1/1.2/1.5)\n" \
    "\n" \
    "Step 5. Input Technical Requirements (remark: double click is needed due to the limitation of the development platform)\n" \
    "\n" \
    "Step 6. Define the correlation between technical requirements\n" \
    "\n" \
    "Step 7. Define the technical position of competitor, your company and your design target (value: 1-5 integer)\n" \
    "\n" \
    "Step 8. Decide the improvement direction of technical requirements (value: +/-)\n" \
    "\n" \
    "Step 9. Define the relationships between customer requirements and technical requirements (value: 1/3/9)\n" \
    "\n" \
    "\n" \
    "Remark: \n" \
    "1. The above steps are for reference only, they can be adjuested to your preferences\n" \
    "2. The user can use [Example] in the [Help] for deeper understanding of VLQ. All data is generated by random, maybe it could not reflect fact exactly, for your reference only\n" \
    "3. The software supports the process from customer requrirements to technical requirements only",                                                                                 \
    "以下步骤与左侧数字所标记的区域一一对应：\n" \
    "\n" \
    "步骤1. 输入客户需求\n" \
    "\n" \
    "步骤2. 根据客户反馈，确定客户需求的重要程度（数值：0-10 小数，不包括0）\n" \
    "\n" \
    "步骤3. 确定竞争对手，贵公司及贵公司目标对客户需求的满足程度（数值：1-5 取整）\n" \
    "\n" \
    "步骤4. 分析客户需求，根据贵公司实际情况定义其重要程度（数值：1/1.2/1.5）\n" \
    "\n" \
    "步骤5. 输入技术需求（备注：由于开发平台的限制，输入时，需要双击单元格）\n" \
    "\n" \
    "步骤6. 确定技术需求之间的相关性\n" \
    "\n" \
    "步骤7. 确定竞争对手，贵公司及贵公司设计目标针对技术需求当前所处的位置（数值： 1-5 取整）\n" \
    "\n" \
    "步骤8. 针对技术需求，确定未来改进方向（数值：+/-）\n" \
    "\n" \
    "步骤9. 确定客户需求和技术需求之间的相关性（数值：1/3/9）\n" \
    "\n" \
    "\n" \
    "特别说明：\n" \
    "1. 以上步骤仅作参考，可根据个人习惯作适当调整\n" \
    "2. 用户可以使用【帮助】中的【示例】来深入了解VLQ。【示例】的数据是随机产生的，可能不能反映实际情况，仅作参考\n" \
    "3. 该软件目前仅支持从客户需求到技术需求的过程分析")                                                                                 \
  /* help: about and the web links */                                                              \
  X(AboutTitle, "About", "关于")                                                                   \
  X(AboutProduct, "Velquor", "Velquor")                                                            \
  X(AboutEdition, " PRO", " 专业版")                                                               \
  X(AboutCertificate, "Security Certificate", "安全认证")                                         \
  X(AboutCertificateTip, "Click to view (internet connection needed)", "点击查看（需要联网）")   \
  X(AboutVersion, "Version: %1", "版本：%1")                                                       \
  X(AboutBuilt, "Built: %1", "构建日期：%1")                                                       \
  X(AboutQt, "Qt: %1", "Qt：%1")                                                                   \
  X(AboutLicence, "Licence: %1", "许可：%1")                                                       \
  X(AboutLicenceUnstated, "not stated in this build", "本版本未注明")                            \
  X(AboutProblems, "Problems: Help > Feedback", "问题：帮助 > 问题反馈")                         \
  X(WebAddressMissing, "No web address was given when this program was built.",                   \
    "构建本程序时未设定网址。")                                                                    \
  /* feedback window */                                                                            \
  X(FeedbackTitle, "Feedback", "问题反馈")                                                       \
  X(FeedbackSubject, "Subject", "主题")                                                            \
  X(FeedbackDescription, "Description", "描述")                                                    \
  X(FeedbackEmail, "Your email", "邮箱")                                                           \
  X(FeedbackSend, "Send", "发送")                                                                  \
  X(FeedbackConnecting, "Connecting the SMTP...", "正在连接SMTP...")                              \
  X(FeedbackSending, "Sending...(", "正在发送...(")                                               \
  X(FeedbackPercent, "%)", "%)")                                                                   \
  X(FeedbackFailed, "Failed! Please check your network.", "发送失败! 请检查网络连接。")          \
  X(FeedbackSucceeded, "Succeeded! Thanks for your feedback.", "发送成功! 谢谢反馈。")           \
  X(MailConnectionRefused, "The server refused the connection.", "服务器拒绝了连接。")            \
  X(MailTimedOut, "The server did not answer in time.", "服务器没有及时应答。")                  \
  X(MailConnectionClosed, "The server closed the connection.", "服务器关闭了连接。")              \
  X(MailLoginRefused, "The server refused the account or password.", "服务器拒绝了账号或密码。")  \
  X(MailCertificateNotTrusted, "The server's certificate is not trusted.", "服务器的证书不受信任。") \
  X(MailStartTlsNotOffered, "The server does not offer encryption (STARTTLS).",                  \
    "服务器不提供加密（STARTTLS）。")                                                              \
  X(MailRecipientRefused, "The server refused the feedback mailbox.", "服务器拒绝了反馈邮箱。")  \
  X(FeedbackMailboxLabel, "用户邮箱：", "用户邮箱：")                                          \
  X(FeedbackNotSetUp,                                                                              \
    "Feedback mail is not set up.\nPlease fill in these keys in section [Feedback] of the settings file\n%1:\n%2", \
    "问题反馈邮件尚未设置。\n请在设置文件\n%1\n的 [Feedback] 节中填写以下键：\n%2")            \
  X(FeedbackCleartext,                                                                             \
    "Security=None sends the password unencrypted: it is allowed only for a mail server on this computer.", \
    "Security=None 会以明文发送密码：只允许用于本机上的邮件服务器。")

// Each key becomes an enumerator in table order, counting from 0. CapDirection is 0, CapPlus 1 and
// CapPositive 2. Count comes after the last key, so its value equals the number of entries and can
// size an array with one slot per text. Count itself names no text. Inserting an entry anywhere
// but the end raises the value of every later key by one. Anything that depends on the numbers
// rather than the names therefore moves with them. Several texts carry numbered markers such as
// %1, %2 and %3. These appear in both columns, but their place in the sentence and the quotes
// around them can differ between the languages.
enum class TextId {
// The helper keeps only the key and a trailing comma and drops both strings. The last expanded key
// therefore ends in a comma, and Count follows it. The #undef right after the expansion frees the
// name, so this helper cannot leak into another expansion of VLQ_TEXTS.
#define VLQ_TEXT_ENUM(key, en, cn) key,
  VLQ_TEXTS(VLQ_TEXT_ENUM)
#undef VLQ_TEXT_ENUM
      Count
};

// The text of `id` in `language`.
std::string_view translate(TextId id, Language language);
// Both columns at once, for code that must recognise a text of the other language.
std::string_view trEnglish(TextId id);
std::string_view trChinese(TextId id);

// Only English is tested: English maps to Chinese and every other value maps to English. With the
// two enumerators this is a swap, so Other(Other(x)) returns x. For example,
// Other(Language::Chinese) gives English, and Other of that gives Chinese again. A Language cast
// from an out-of-range number also yields English.
inline Language Other(Language language) {
  return language == Language::English ? Language::Chinese : Language::English;
}

}  // namespace vlq
