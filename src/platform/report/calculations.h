#pragma once

#include <vector>

namespace db { class Query; }

namespace report {

class Band;
class Calculation;
class Group;

// The calculations of a report (or sub-report): reset where they start counting, fed each row.
class Calculations {
public:
    // Calculations inside sub-reports of these bands belong to the sub-reports.
    explicit Calculations(const std::vector<const Band*>& bands);

    // Those counting from the start of `scope` (null: of the whole report).
    void reset(const Group* scope);
    void resetAll();
    void add(const db::Query& query);

private:
    std::vector<Calculation*> calculations_;
};

}  // namespace report
