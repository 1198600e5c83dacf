#pragma once

#include <string>

#include "base/sequences.h"

namespace hollin::WW {

/// The page size of the server list, and the labels of the chat channels: world, current, guild, team and system.
class tools_Static_Statement {
public:
    static inline int Sever_single_page_number_Max = 12;
    static inline Array<std::string> Button_Name = {"世界频道", "当前频道", "帮派频道", "队伍频道", "系统频道"};
    static inline Array<std::string> Details_chat_button_Name = {"世 界", "当 前", "帮 派", "队 伍", "系 统"};
};

}  // namespace hollin::WW
