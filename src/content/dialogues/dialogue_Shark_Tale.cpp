// 鲨鱼帮: a set the hub's table names that no place, option or entry reaches; it
// answers 离开 only.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

std::shared_ptr<对话集> dialogue_Shark_Tale() { return 只答离开的集("鲨鱼帮"); }
