#pragma once

#include "valuecodec.h"

// The values of the enumerations that programs, phases and dosages hold as ints.
namespace ProgramType {
enum { None = 0, Standard = 1, SelfService = 2, Sanitary = 3, Autotest = 4, UserCreated = 5 };
}
namespace PhaseType {
enum { NotExisting = 0, PreWashing = 1, Washing = 2, Rinse = 3, Spin = 4, Soaking = 5 };
}
namespace PhaseLevel {
enum { None = 0, Minimum = 1, Low = 2, Medium = 3, High = 4, Maximum = 5 };
}
namespace WashingSpeed {
enum { None = 0, Minimum = 1, Low = 2, Normal = 3, High = 4 };
}
namespace SpinSpeed {
enum { None = 0, Minimum = 1, Normal = 2, Medium = 3, Maximum = 4 };
}
namespace WaterOutput {
enum { None = 0, D1 = 1, D2 = 2, T1 = 3, T2 = 4, T3 = 5 };
}
namespace DosageStart {
enum { None = 0, SecurityLevel = 1, TargetLevel = 2, TargetTemperature = 3 };
}

// How program and phase files spell those values. A value missing from a table is written as
// the table's fallback. Reading tests the literals in table order and the first one that the text
// contains wins, so "PRE-WASHING" has to come before "WASHING"; no hit reads as 0.
namespace ProgramLiterals {

using ValueCodec::Literals;

inline const Literals programTypes = {{ProgramType::Standard, "Standard"},
                                      {ProgramType::SelfService, "Self_service"},
                                      {ProgramType::Sanitary, "Sanitary"},
                                      {ProgramType::Autotest, "Autotest"},
                                      {ProgramType::UserCreated, "User_created"}};
inline const char programTypeFallback[] = "Standard";

inline const Literals phaseTypes = {{PhaseType::PreWashing, "PRE-WASHING"},
                                    {PhaseType::Washing, "WASHING"},
                                    {PhaseType::Rinse, "RINSE"},
                                    {PhaseType::Spin, "SPIN"},
                                    {PhaseType::Soaking, "SOAKING"}};
inline const char phaseTypeFallback[] = "NOT-EXIST";

inline const Literals levels = {{PhaseLevel::Minimum, "MINIMUM"},
                                {PhaseLevel::Low, "LOW"},
                                {PhaseLevel::Medium, "MEDIUM"},
                                {PhaseLevel::High, "HIGH"},
                                {PhaseLevel::Maximum, "MAXIMUM"}};
inline const Literals washingSpeeds = {{WashingSpeed::Minimum, "MINIMUM"},
                                       {WashingSpeed::Low, "LOW"},
                                       {WashingSpeed::Normal, "NORMAL"},
                                       {WashingSpeed::High, "HIGH"}};
inline const Literals spinSpeeds = {{SpinSpeed::Minimum, "MINIMUM"},
                                    {SpinSpeed::Normal, "NORMAL"},
                                    {SpinSpeed::Medium, "MEDIUM"},
                                    {SpinSpeed::Maximum, "MAXIMUM"}};
// Levels and speeds outside their tables (0 included) are written as an empty text.
inline const char noLiteral[] = "";

// "NO" is read first; program files write no output as an empty text, phase files as "NO".
inline const Literals waterOutputs
    = {{WaterOutput::None, "NO"}, {WaterOutput::D1, "D1"}, {WaterOutput::D2, "D2"},
       {WaterOutput::T1, "T1"},   {WaterOutput::T2, "T2"}, {WaterOutput::T3, "T3"}};
inline const char waterOutputFallback[] = "NO";

inline const Literals dosageStarts = {{DosageStart::SecurityLevel, "SECURITY_LEVEL"},
                                      {DosageStart::TargetLevel, "TARGET_LEVEL"},
                                      {DosageStart::TargetTemperature, "TARGET_TEMPERATURE"}};
inline const char dosageStartFallback[] = "ERROR_START_DOSAGE";

} // namespace ProgramLiterals
