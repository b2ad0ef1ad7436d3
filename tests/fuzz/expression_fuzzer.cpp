/// Any text is either evaluated or refused, and leaves the evaluator usable.
#include "engine/core/error.h"
#include "framework/expression/mathematical_expression.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Zandrel::Orvo::MathematicalExpression evaluator(true);
    try {
        evaluator.Evaluate(std::string_view(data, size), {{"x", 2}});
    } catch (const Engine::Error&) {
    }
    if (evaluator.Evaluate("1+2*3") != 7) std::abort();
    return 0;
}
