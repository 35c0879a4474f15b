/*
 * Collects the calculations found directly in the given bands once, then resets or feeds them
 * together. The pointers are not owned and the list is not refreshed, so the bands must keep these
 * elements while it is in use.
 */
#include "calculations.h"

#include "band.h"
#include "calculation.h"

namespace report {

Calculations::Calculations(const std::vector<const Band*>& bands)
{
    for (const Band* band : bands)
        for (const auto& element : band->elements())
            if (auto* calculation = dynamic_cast<Calculation*>(element.get()))
                calculations_.push_back(calculation);
}

void Calculations::reset(const Group* scope)
{
    for (Calculation* c : calculations_)
        if (c->resetGroup() == scope)
            c->reset();
}

void Calculations::resetAll()
{
    for (Calculation* c : calculations_)
        c->reset();
}

void Calculations::add(const db::Query& query)
{
    for (Calculation* c : calculations_)
        c->add(query);
}

}  // namespace report
