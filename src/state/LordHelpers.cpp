// Lord's doors to helpers that live with the game state.
#include "state/Global.h"
#include "state/Lord.h"
#include "state/WeightedPick.h"

eng::Var LordData::权重随机(const eng::Array& 项目, eng::RandomGen* 随机) const { return ::权重随机(项目, 随机); }

std::string LordData::替换代词(const std::string& 内容) const { return Global->替换代词(内容); }

void LordData::运算背包数量() { Global->运算背包数量(); }

int LordData::查询职位(int 职位) const { return Global->查询职位(职位); }

eng::Array LordData::取英雄数组(bool 社区) const { return Global->取英雄数组(社区); }
