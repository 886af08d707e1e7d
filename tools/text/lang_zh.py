"""Simplified Chinese texts (as a 幼儿园 / 小学一二年级 teacher says them: 你 to the child,
您 to the grown-ups)."""
from texts import TIMES, DIVIDE

NAME = "中文"

GRADE_1_TITLES = [
    "数水果", "加法和减法", "找不同", "最大和最小",
    "按规律数数", "复习一", "水果排队", "找缺少的数",
    "比大小", "看图找规律", "凑整十", "复习二",
    "水果方阵", "对还是错？", "数方块", "找规律",
    "积木加法", "复习三", "中间的数", "盒子加法",
    "积木减法", "横竖加减", "水果代数", "复习四",
    "比一比水果", "过了多久？", "竖式加减",
]

GRADE_2_TITLES = [
    "数糖果", "乘法", "比较" + TIMES + "和" + DIVIDE, "哪条线长",
    "除法", "复习一", "最重的水果", "乘法规律", "图形的周长",
    "有余数的除法", "星期几", "复习二", "最大的积",
    "藏起来的" + TIMES + DIVIDE, "找倍数", "图形的面积",
    "去买东西", "复习三", "相等吗？", "横竖乘除", "一颗糖多少钱",
    "生肖年", "三视图", "复习四", "四则混合",
    "下一个是什么？", "数三角形",
]

# The skills section.
SKILLS_TITLES = [
    "数到100",
    "多还是少",
    "10以内加减",
    "凑十",
    "十位和个位",
    "复习一",
    "单数还是双数？",
    "整点和半点",
    "数硬币",
    "边和角",
    "看图列式",
    "复习二",
    "20以内加减",
    "有多长？",
    "象形统计图",
    "认识百位",
    "比较大小",
    "复习三",
    "行和列",
    "几时几分",
    "二分之一和四分之一",
    "找零钱！",
    "解决问题",
    "复习四",
    "数轴",
    "条形统计图",
    "多十少十",
]

# Number words from zero; the game reads them from two up.
NUMBER_WORDS = [
    "零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九",
]

WEEKDAYS = ["星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"]

ANIMALS = ["鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"]

AGREEMENT = """家长您好！

Tamu 是一款给五到八岁孩子练习数学的游戏。下面用简单的话说明它做什么、不做什么。

孩子的信息
游戏不收集任何个人信息。它从不询问姓名、电子邮箱、照片或位置，也不会把孩子的任何信息发给我们或其他人。

没有聊天
游戏里没有聊天，没有消息，也无法结识其他玩家或和他们说话。

学习进度
星星、最高分和谜题积分只保存在这台设备上，不会上传到网上。删除游戏时，进度也会一起删除。

评分按钮
评分按钮会打开应用商店里的游戏页面，您可以在那里给它打星。那个页面在游戏之外，您可能需要在那里帮助孩子。

广告
游戏本身没有广告。某些版本的应用可能在两轮之间显示广告；如果您的版本有，广告来自装载本游戏的应用，该应用的商店页面会有说明。

声音
开始画面上的音乐按钮可以打开或关闭所有音乐和声音。

感谢您和孩子一起玩、一起学。祝你们玩得开心！"""

TEXTS = {
    "question_title_count": "有几个水果？",
    "question_title_maxnum": "哪个最大？",
    "question_title_minnum": "哪个最小？",
    "question_title_estimate": "估一估，凑成整十数。",
    "question_title_ballnum": "把所有的数加起来！",
    "question_title_sweetcount": "有几颗糖？",
    "question_title_counttriangle": "有几个三角形？",
    "question_title_countcube": "有几个小方块？",
    "question_title_fruitseq": "？下面藏着什么水果？",
    "question_title_patrernchart": "缺了哪张图？",
    "question_title_patrernfruit": "缺了哪一行？",
    "question_title_bigseq": "哪个最大？",
    "question_title_divtxt": "余",
    "question_title_multxt": TIMES + " ? = 哪一个？",
    "question_title_clock": "过了多长时间？",
    "question_title_thisday": "今天是" + " " * 18,
    "question_title_dayafter": "天以后是星期几？",
    "question_title_myyear": "\u2192" + " " * 20,
    "question_title_quyear": "\u2192 ?" + " " * 18,
    "question_title_shunxu": "生肖顺序：",
    "question_title_ge": "个",
    "question_title_money": "要多少钱？",
    "question_title_zhouchang": "周长 = ?",
    "question_title_area": "面积 = ?",
    "question_title_whoweight": "哪个水果最重？",
    "question_title_threeview": "这三个视图对吗？",
    "question_title_view1": "正面",
    "question_title_view2": "侧面",
    "question_title_view3": "上面",
    "question_title_select": "哪个不一样？",
    "question_title_longline": "哪条线更长？",
    "word_start": "开始",
    "word_quit": "退出",
    "word_subtitle": "快乐数学",
    "word_who_is_playing": "谁来玩？",
    "word_puzzles": "谜题",
    "word_grade1": "一年级",
    "word_grade3": "技能",
    "word_grade2": "二年级",
    "word_header_map": "谜题地图",
    "word_level_unplayable": "这道谜题坏了，换一道试试吧！",
    "word_best_score": "最高分：",
    "word_practise": "练习",
    "word_practice": "练习",
    "word_calm_stars": "慢慢来",
    "word_chapter": "章节",
    "word_time": "时间",
    "word_mistakes": "错误",
    "word_score": "得分",
    "word_first_try": "一次答对",
    "word_best": "最高",
    "word_stars": "星星",
    "word_headline_0": "完成了！",
    "word_headline_1": "不错的尝试！",
    "word_headline_2": "做得好！",
    "word_headline_3": "太棒了！",
    "word_try_again": "再试一次！",
    "word_again": "再来",
    "word_next": "下一个",
    "word_tip_title": "卡住了？用个提示吧！",
    "word_tip_cost": "需要 2 积分",
    "word_no_points": "积分不够，不能用提示。",
    "word_rate_for_points": "给 Tamu 评分，得 50 积分！",
    "word_level": "关卡",
    "word_level_complete": "过关了！",
    "word_accuracy": "正确率",
    "word_points": "积分",
    "word_total": "总计",
    "word_rate_question": "你喜欢 Tamu 吗？",
    "word_rate_please": "请给我们评分！",
    "word_later": "以后",
    "word_rate": "评分",
    "word_agreement_title": "用户协议",
    "word_got_it": "知道了！",
    "word_gate_hold": "请按住蓝色按钮。",
    "word_gate_hold_button": "按住",
    "word_gate_ok": "确定",
    "word_gate_question": "{1}乘{2}等于多少？",
    "word_gate_rest": "请一分钟后再试。",
    "word_gate_title": "家长专区",
    "skill_make_ten": "凑成十！",
    "skill_odd_or_even": "单数还是双数？",
    "skill_which_even": "哪个数是双数？",
    "skill_which_odd": "哪个数是单数？",
    "skill_how_many_in_all": "一共有几个？",
    "skill_word_odd": "单数",
    "skill_word_even": "双数",
    "skill_graph_how_many": "{}有几个？",
    "skill_graph_more": "{}比{}多几个？",
    "skill_graph_together": "{}和{}一共有几个？",
    "skill_how_many_sides": "有几条边？",
    "skill_how_many_corners": "有几个角？",
    "skill_what_next": "下一个是几？",
    "skill_which_more": "哪一种多？",
    "skill_which_fewer": "哪一种少？",
    "skill_word_same": "一样多",
    "skill_which_bigger": "哪个数大？",
    "skill_which_smaller": "哪个数小？",
    "skill_which_sign": "该填什么符号？",
    "skill_which_solid": "哪个是立体图形？",
    "skill_which_flat": "哪个是平面图形？",
    "skill_which_has_sides": "哪个图形有{}条边？",
    "skill_which_halves": "哪个分成了两等份？",
    "skill_which_thirds": "哪个分成了三等份？",
    "skill_which_quarters": "哪个分成了四等份？",
    "skill_equal_parts": "{}等份",
    "word_parents_title": "家长专区",
    "word_parents_report": "报告",
    "word_parents_edit": "编辑",
    "word_parents_add": "添加孩子",
    "word_parents_no_name": "（没有名字）",
    "word_parents_profile": "资料",
    "word_parents_name": "名字",
    "word_parents_space": "空格",
    "word_parents_avatar": "动物",
    "word_parents_sound": "声音",
    "word_parents_voice": "语音",
    "word_parents_calm": "慢慢来",
    "word_parents_slow_voice": "慢慢说",
    "word_parents_on": "开",
    "word_parents_off": "关",
    "word_parents_export": "导出答题记录",
    "word_parents_exported": "已保存：",
    "word_parents_export_failed": "无法保存文件。",
    "word_parents_delete": "删除",
    "word_parents_delete_again": "再点一次即删除",
    "word_parents_delete_warning": "删除后，这个孩子的所有答题记录也会一起清除。",
    "word_parents_report_title": "报告",
    "word_parents_days": "最近{2}天里玩了{1}天",
    "word_parents_stars": "各章星星",
    "word_parents_kinds": "正确率和用时（最近30天）",
    "word_parents_no_answers": "最近30天还没有答题记录。",
    "word_parents_missed": "最常答错",
    "word_parents_language": "语言",
    # the skills' clock, place value, money, length and story questions
    "question_title_skill_clock": "现在几点？",
    "question_title_skill_number": "这是几？",
    "question_title_skill_ten_more": "多10是几？",
    "question_title_skill_ten_less": "少10是几？",
    "question_title_skill_hundred_more": "多100是几？",
    "question_title_skill_hundred_less": "少100是几？",
    "question_title_skill_coins": "一共多少钱？",
    "question_title_skill_change": "找回多少钱？",
    "question_title_skill_pay": "你付",
    "question_title_skill_costs": "价钱",
    "question_title_skill_ruler": "铅笔有多长？",
    "question_title_skill_hop": "跳了多远？",
    "question_title_story_add_result": "碗里有{a}个{fruit}。你又放进{b}个。现在有几个？",
    "question_title_story_take_result": "碗里有{a}个{fruit}。你吃了{b}个。还剩几个？",
    "question_title_story_add_change": "碗里有{a}个{fruit}。你又放进一些。现在有{c}个。你放进了几个？",
    "question_title_story_take_change": "碗里有{a}个{fruit}。你吃了一些。还剩{c}个。你吃了几个？",
    "question_title_story_add_start": "碗里有一些{fruit}。你又放进{b}个。现在有{c}个。原来有几个？",
    "question_title_story_take_start": "碗里有一些{fruit}。你吃了{b}个。还剩{c}个。原来有几个？",
    "question_title_story_compare": "小山有{a}个{fruit}。小米有{c}个{fruit}。小米比小山多几个？",
    "question_title_fruits0": "苹果",
    "question_title_fruits1": "香蕉",
    "question_title_fruits4": "橙子",
    "question_title_fruits5": "梨",
    "question_title_fruits6": "草莓",
    "word_price": "{}元",
}
