#pragma once
// How an amount is applied to a balance, statistic or counter.

enum class CHANGE_TYPE { SET = 0, ADD = 1, DEC = 2 };
