/// Small read-only records of two, three or four members.
#pragma once

#include <utility>

namespace Zandrel::Orvo {

template <class... Members>
class Tuple;

template <class TA, class TB>
class Tuple<TA, TB> {
public:
    Tuple(TA a, TB b) : a(std::move(a)), b(std::move(b)) {}
    const TA& A() const { return a; }
    const TB& B() const { return b; }

private:
    TA a;
    TB b;
};

template <class TA, class TB, class TC>
class Tuple<TA, TB, TC> : public Tuple<TA, TB> {
public:
    Tuple(TA a, TB b, TC c) : Tuple<TA, TB>(std::move(a), std::move(b)), c(std::move(c)) {}
    const TC& C() const { return c; }

private:
    TC c;
};

template <class TA, class TB, class TC, class TD>
class Tuple<TA, TB, TC, TD> : public Tuple<TA, TB, TC> {
public:
    Tuple(TA a, TB b, TC c, TD d)
        : Tuple<TA, TB, TC>(std::move(a), std::move(b), std::move(c)), d(std::move(d)) {}
    const TD& D() const { return d; }

private:
    TD d;
};

} // namespace Zandrel::Orvo
