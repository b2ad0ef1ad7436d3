/// Evaluates arithmetic given as text, such as "max(x, 2) * -3". Bad input throws
/// `ArgumentError`, a malformed number `FormatError`. Not for use by two threads at once.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrel::Orvo {

class MathematicalExpression {
public:
    enum class TokenType {
        Number,
        Variable,
        Function,
        Parenthesis,
        Operator,
        NegativeSign,
        Comma,
        None
    };

    struct Token {
        TokenType Type = TokenType::None;
        std::string Value;
        int NumArguments = 0;

        std::string ToString() const;
    };

    struct Operator {
        char Name;
        int Precedence;
        bool RightAssociative;
        float (*Evaluator)(float left, float right);
    };

    using FunctionBody = std::function<float(std::span<const float> arguments)>;

    struct Function {
        std::string Name;
        int NumArguments;
        FunctionBody Evalueator;
    };

    using Variables = std::map<std::string, float, std::less<>>;
    static constexpr int kAnyNumberOfArguments = -1;

    /// With `doCache` the working lists keep their memory from one evaluation to the next.
    explicit MathematicalExpression(bool doCache = false);

    void AddFunction(std::string_view name, int numArguments, FunctionBody evaluator,
                     bool force = false);

    /// These two answer the instance's own lists, valid until the next call on it. A call's
    /// arguments are counted as operands, so one that holds an operator needs its own parentheses:
    /// "abs((2*3))".
    std::span<const Token> Tokenize(std::string_view expression);
    std::span<const Token> ShuntingYard(std::string_view expression);
    std::span<const Token> ShuntingYard(std::span<const Token> infixTokens);

    /// Checks the call that begins at `start` and those inside it, and fills in their
    /// `NumArguments`. Answers the position of its closing parenthesis.
    std::size_t ValidateCall(std::span<Token> infixTokens, std::size_t start) const;

    float Evaluate(std::string_view expression, const Variables& varValues = {});
    float Evaluate(std::span<const Token> rpnTokens, const Variables& varValues = {});

private:
    const Function& FindFunction(const std::string& name) const;
    void MoveTopToOutput();
    void UnwindToOpeningParenthesis();
    void Apply(const Token& token, const Variables& varValues);
    std::span<float> TopValues(int count);

    bool doCache;
    std::map<std::string, Function, std::less<>> functions;
    std::vector<Token> tokens;
    std::vector<Token> output;
    std::vector<Token> pending;
    std::vector<float> values;
};

} // namespace Zandrel::Orvo
