// SPDX-License-Identifier: GPL-3.0-or-later
// The reference check's side of the rule texts: for each line of standard input, the canonical
// text of the rule it reads, or "refused" and the message's key; with --examples, the recorded
// examples as "text|algorithm|bgolly's form" lines instead.
#include <iostream>
#include <string>

#include "fields/life_rule.h"
#include "reference/golly_rule_table.h"

int main(int argc, char** argv) {
    using namespace orvane;
    if (argc > 1 && std::string(argv[1]) == "--examples") {
        for (const golly::RuleExample& e : golly::kRuleExamples)
            std::cout << e.text << '|' << e.algorithm << '|' << e.canonical << '\n';
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const LifeRuleReading reading = ReadLifeRule(line);
        if (reading.rule)
            std::cout << LifeRuleText(*reading.rule, reading.torus) << '\n';
        else
            std::cout << "refused " << WordingOf(reading.error.Args()[1].Nested()->Key()).id
                      << '\n';
    }
    return 0;
}
