// 贾巴: a set the hub's table names that no place, option or entry reaches; it
// answers 离开 only.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

std::shared_ptr<对话集> dialogue_Jabba() { return 只答离开的集("贾巴"); }
