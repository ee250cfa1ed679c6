// The dialogue sets' install step: one instance of every set built so far joins the
// hub's set registry under its stem (内容集::注册对话集). False (logged) when a set
// doubled a step id, names itself outside the hub's table or shares a stem with
// another set, so the game does not start with a broken conversation.
// A new set adds one row to the table in DialogueInstall.cpp: its factory, declared
// in DialogueSets.h and defined in its own file dialogue_<stem>.cpp.
#pragma once

#include <memory>
#include <vector>

class 对话集;

bool 安装对话集();

// The sets the install step registered, in table order (for the content tests).
const std::vector<std::shared_ptr<对话集>>& 已安装对话集();
