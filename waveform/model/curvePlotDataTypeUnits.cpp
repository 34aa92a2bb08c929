/*
 * Maps between unit numbers, their texts and the simulator's names for quantities. One table
 * indexed by unit number supplies the texts; stringToUnit goes the other way, trying prefix rules
 * first and a word map last. guessUnitFromVariableName takes a whole curve name apart and passes
 * the pieces to stringToUnit. The axis label code first converts the unit for the chosen complex
 * view, then picks a decimal prefix. Apart from the word map, which is built once on first use,
 * nothing is kept between calls.
 */
#include <cmath>
#include <map>

#include "waveform/model/curvePlotDataType.h"

namespace ox3::curvePlotDataType {

using namespace derivedCurveFunction;

namespace {

struct cUnitTexts {
  const char* longName;
  const char* shortName;
  const char* title;   // null: the long name
  bool withPrefix;     // title followed by " [prefix symbol]"
};

// A row's position is its dataUnit number, so volt = 5 must stay the sixth row. New rows go at the
// end, in step with the enum.
const cUnitTexts unitTexts[] = {
    {"undefined", "", nullptr, false},
    {"undefined", "", nullptr, false},
    {"undefined", "", nullptr, false},
    {"Second", "s", "Time", true},
    {"Hour", "h", "Time", true},
    {"Volt", "V", "Voltage", true},
    {"Ampere", "A", "Current", true},
    {"Kelvin", "K", "Temperature", true},
    {"degree centigrade", "C", "Temperature", true},
    {"Farenheit", "F", "Temperature", true},
    {"Watt", "W", "Power", true},
    {"Herz", "Hz", "Frequeny", true},
    {"integer index", "index", "Node Index", true},
    {"Ampere*turn", "A*turn", nullptr, false},
    {"Weber", "Wb", nullptr, false},
    {"Volt/second", "V/s", nullptr, false},
    {"Ampere/second", "A/s", nullptr, false},
    {"1/second", "1/s", nullptr, false},
    {"Newton*meter", "N*m", nullptr, false},
    {"radians per second squared", "rads/s^2", nullptr, false},
    {"radians per second", "rads/s", nullptr, false},
    {"radians", "rads", nullptr, false},
    {"gradians", "grads", nullptr, false},
    {"Newton", "N", nullptr, false},
    {"meter per second cubed", "m/s^3", nullptr, false},
    {"meter per second squared", "m/s^2", nullptr, false},
    {"meter per second", "m/s", nullptr, false},
    {"meter", "m", "Length", true},
    {"Coulomb", "coul", "Charge", true},
    {"Index", "index", "Index", false},
    {"degree", "deg", nullptr, false},
    {"V(db)", "V(db)", "Voltage [db]", false},
    {"A(db)", "A(db)", "Current [db]", false},
    {"V(mag)", "V(mag)", "Voltage [mag]", false},
    {"A(mag)", "A(mag)", "Current [mag]", false},
    {"degree", "deg", nullptr, false},
    {"degree", "deg", nullptr, false},
    {"Re(V)", "V", nullptr, false},
    {"Re(A)", "A", nullptr, false},
    {"Im(V)", "V", nullptr, false},
    {"Im(A)", "A", nullptr, false},
    {"db", "db", "db", false},
    {"parameter", "par", "parameter", false},
    {"ohm", "ohm", "Ohm", true},
    {"henry", "H", "Henry", true},
    {"farad", "F", "Farad", true},
    {"siemens", "S", "Siemens", true},
    {"S Pararameter", "S", "S Pararameter", false},
    {"Z Pararameter", "Z", "Z Pararameter", false},
    {"Y Pararameter", "Y", "Y Pararameter", false},
    {"G Pararameter", "G", "G Pararameter", false},
    {"H Pararameter", "H", "H Pararameter", false},
    {"Noise Figure", "NF", "Noise Figure", false},
    {"Noise", "Noise", "Noise", false},
    {"Reflection Coefficient", "Coeff", "Reflection Coefficient", false},
    {"Logic State", "Logic", nullptr, false},
    {"Logic State", "Logic", nullptr, false},
    {"Date", "Date", nullptr, false},
    {"Count", "Count", nullptr, false},
    {"Kg", "kg", nullptr, false},
    {"Candela", "cd", nullptr, false},
    {"Mole", "mol", nullptr, false},
    {"Pascal", "Pa", nullptr, false},
    {"Joule", "J", nullptr, false},
    {"Tesla", "T", nullptr, false},
    {"Lumen", "lm", nullptr, false},
    {"Lux", "lx", nullptr, false},
    {"Becquerel", "Bq", nullptr, false},
    {"Gray", "Gy", nullptr, false},
    {"Sievert", "Sv", nullptr, false},
    {"Katal", "kat", nullptr, false},
};

constexpr int unitCount = sizeof(unitTexts) / sizeof(unitTexts[0]);

// Any number outside the table reads as row 0, so callers may pass unchecked integers, for example
// from a cast.
const cUnitTexts& textsOf(int unit) { return unitTexts[unit >= 0 && unit < unitCount ? unit : 0]; }

std::string loweredUnit(const std::string& text) { return oxString::to_lower_copy(text); }

std::string trimmedUnit(const std::string& text) {
  std::string copy = text;
  oxString::trim(copy);
  return copy;
}

// "12" or "#1f" after a prefix letter.
bool isUnsignedNumber(const std::string& text) {
  if (text.empty()) return false;
  if (text[0] == '#') {
    if (text.size() == 1) return false;
    for (size_t i = 1; i < text.size(); ++i) {
      // The cast matters because the character tests are undefined for negative char values, which
      // non-ASCII text can produce.
      if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
  }
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// With start position 0, rfind can match only at index 0, so the rest of the text is not searched.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Expects text already in lower case and matches it whole, so keys must be written in lower case.
// As case is gone, "S" finds second, while siemens needs the full word.
dataUnit wordUnit(const std::string& t) {
  static const std::map<std::string, dataUnit> words = [] {
    std::map<std::string, dataUnit> m;
    auto add = [&m](dataUnit unit, std::initializer_list<const char*> list) {
      // emplace keeps the first entry, so a word listed under two units would stay with the
      // earlier one.
      for (const char* word : list) m.emplace(word, unit);
    };
    add(second, {"s", "time", "temps", "#time", "sec", "seconds", "second", "double_time"});
    add(hour, {"h"});
    add(volt, {"double_voltage"});
    add(ampere, {"a", "ampere", "amps", "amp", "current"});
    add(kelvin, {"k"});
    add(degree_centigrade,
        {"c", "temperature", "degree_celsius", "degree celsius", "degree_centigrade", "degree centigrade"});
    add(watt, {"w", "watt"});
    add(herz, {"hz", "frequency", "freq", "double_frequency"});
    add(ampere_turn, {"a*turn"});
    add(weber, {"wb"});
    add(ampere_per_second, {"a/s"});
    add(per_second, {"1/s"});
    add(newton_meter, {"n*m"});
    add(radians_per_second_squared, {"rads/s^2"});
    add(radians_per_second, {"rads/s"});
    add(radians, {"rads", "radian", "radians"});
    add(gradians, {"grads", "gradian", "gradians"});
    add(newton, {"n"});
    add(meter_per_second_cubed, {"m/s^3"});
    add(meter_per_second_squared, {"m/s^2"});
    add(meter_per_second, {"m/s"});
    add(meter, {"m"});
    add(coulomb, {"coul"});
    add(degree, {"deg", "degree", "degrees"});
    add(volt_db, {"dbv"});
    add(ampere_db, {"dbi"});
    add(volt_real, {"real:v"});
    add(ampere_real, {"real:i"});
    add(decibel, {"db", "fourdb"});
    add(ohm, {"ohm", "r"});
    add(farad, {"f"});
    add(siemens, {"siemens"});
    add(noise, {"onoise", "inoise"});
    add(logic_state, {"logic", "logic_state", "logic state"});
    add(date, {"time stamp", "time_stamp", "time stamp s", "time_stamp_s"});
    add(count, {"count"});
    add(kilogram, {"kg"});
    add(candela, {"cd"});
    add(mole, {"mol"});
    add(pascal, {"pa"});
    add(joule, {"j"});
    add(tesla, {"t"});
    add(lumen, {"lm"});
    add(lux, {"lx"});
    add(becquerel, {"bq"});
    add(gray, {"gy"});
    add(sievert, {"sv"});
    add(katal, {"kat"});
    add(no_unit, {"double", "float", "integer", "complex", "array"});
    return m;
  }();
  const auto found = words.find(t);
  return found == words.end() ? undefined_unit : found->second;
}

// Picks the voltage or the current variant of a unit; any other unit, undefined included, passes
// through unchanged.
dataUnit partOf(dataUnit unit, dataUnit forVoltage, dataUnit forCurrent) {
  if (unit == volt) return forVoltage;
  if (unit == ampere) return forCurrent;
  return unit;
}

}  // namespace

std::string unitToString(dataUnit unit) { return textsOf(unit).longName; }
std::string unitToString(int unit) { return textsOf(unit).longName; }
std::string unitToShortString(dataUnit unit) { return textsOf(unit).shortName; }
std::string unitToShortString(int unit) { return textsOf(unit).shortName; }

// Volt with exponent -3 gives "Voltage [mV]". Units without a prefix ignore the exponent, and one
// outside the prefix range leaves the bare symbol, as in "Voltage [V]".
std::string unitToFullString(dataUnit unit, int exponent) {
  const cUnitTexts& texts = textsOf(unit);
  if (texts.title == nullptr) return texts.longName;
  if (!texts.withPrefix) return texts.title;
  const std::string symbol = exponentToUnit(exponent) + texts.shortName;
  return symbol.empty() ? std::string(texts.title) : std::string(texts.title) + " [" + symbol + "]";
}

std::string exponentToUnit(int exponent) {
  if (exponent < -18 || exponent > 20) return std::string();
  static const char* const prefixes[] = {"a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E"};
  // Rounds down for negative exponents too, which keeps the remainder r at 0, 1 or 2. For -4, q is
  // -((4 + 2) / 3) = -2 and r is 2, giving "100u"; plain division would give a negative index into
  // powers. The range check above keeps q + 6 within 0 to 12.
  const int q = exponent >= 0 ? exponent / 3 : -((-exponent + 2) / 3);
  const int r = exponent - 3 * q;
  static const char* const powers[] = {"", "10", "100"};
  return std::string(powers[r]) + prefixes[q + 6];
}

std::string norm_factor_to_unit(double factor) {
  // Written as a negated comparison so that NaN is turned away together with zero and negative
  // factors.
  if (!(factor > 0.0)) return std::string();
  const double l = std::log10(factor);
  // The slight stretch lifts a logarithm that lands just short of a whole number, such as
  // 2.9999999, over it before rounding toward zero.
  const double x = l * 1.0001;
  const double e = l >= 0.0 ? std::floor(x) : std::ceil(x);
  // Checked before the cast, since converting an infinite or huge double to int is undefined.
  if (e < -100 || e > 100) return std::string();
  return exponentToUnit(static_cast<int>(e));
}

// Works on the lower-case text before the first "(", so "IDB(x)" is looked up as "idb". The order
// of the branches matters: those for "i", "v", "-" and "q" always return, so a word with such a
// start added to wordUnit is not found unless it is exempted here. Recursion ends because the
// inner text is always shorter.
dataUnit stringToUnit(const std::string& text) {
  if (text.empty()) return undefined_unit;
  std::string t = loweredUnit(text);
  const size_t open = t.find('(');
  if (open != std::string::npos) t.erase(open);
  const size_t firstOpen = text.find('(', 1);
  // True when a second "(" follows the first one found after the first character, as in
  // "im(v(out))". Only then is there an inner function whose unit can be asked for.
  const bool nested = firstOpen != std::string::npos && text.find('(', firstOpen + 1) != std::string::npos;
  const size_t innerStart = text.find('(');
  const std::string inner = innerStart == std::string::npos ? std::string() : text.substr(innerStart + 1);

  // "inoise" and "integer" are exempted because their units come from the word map.
  if (startsWith(t, "i") && t != "inoise" && t != "integer") {
    if (t == "i" || t == "ix" || t == "ic" || t == "ib" || t == "ie" || t == "is" || t == "id" || t == "ig" ||
        t == "isub") {
      return ampere;
    }
    if (t == "idb" || t == "ixdb") return ampere_db;
    if (t == "ixm") return ampere_magnitude;
    if (t == "ip" || t == "ixp") return ampere_phase;
    if (t == "ir" || t == "ixr") return ampere_real;
    if (t == "ii" || t == "ixi" || t == "imag:i") return ampere_imaginary;
    if (t == "imag:v") return volt_imaginary;
    // The same name has two readings: "im(v(out))" is the imaginary part of a voltage, while
    // "im(r1)" is the magnitude of a current.
    if (t == "im") return nested ? partOf(stringToUnit(inner), volt_imaginary, ampere_imaginary) : ampere_magnitude;
    if (isUnsignedNumber(t.substr(1)) || startsWith(t, "imeas")) return ampere;
    return undefined_unit;
  }
  if (startsWith(t, "v")) {
    if (t == "v" || t == "vx" || t == "voltage" || t == "volt" || t == "volts") return volt;
    if (t == "v/s") return volt_per_second;
    if (t == "vdb" || t == "vxdb") return volt_db;
    if (t == "vm" || t == "vxm") return volt_magnitude;
    if (t == "vp" || t == "vxp") return volt_phase;
    if (t == "vr" || t == "vxr") return volt_real;
    if (t == "vi" || t == "vxi") return volt_imaginary;
    if (isUnsignedNumber(t.substr(1)) || startsWith(t, "vmeas") || startsWith(t, "vterm")) return volt;
    return undefined_unit;
  }
  if (startsWith(t, "-")) return no_unit;
  if (startsWith(t, "q")) {
    for (const char* charge : {"qbe", "qbc", "qsc", "qb", "qg", "qd", "qbd", "qbs"}) {
      if (t == charge) return coulomb;
    }
    // Names starting with "q" that are not in the charge list count as plain numbers, not as
    // unknown.
    return no_unit;
  }
  if (nested) {
    if (t == "re") return partOf(stringToUnit(inner), volt_real, ampere_real);
    if (t == "four") return stringToUnit(inner);
    // The inner unit decides the kind of decibel: "fourdb(v(out))" gives volt_db. Without a nested
    // call the word map answers with plain decibel.
    if (t == "fourdb") {
      switch (stringToUnit(inner)) {
        case volt: case volt_magnitude: case volt_real: case volt_imaginary: return volt_db;
        case ampere: case ampere_magnitude: case ampere_real: case ampere_imaginary: return ampere_db;
        default: return decibel;
      }
    }
  }
  return wordUnit(t);
}

// Tries the most explicit evidence first: a bracketed unit, then the leading function, then the
// whole name, and finally the last term of a sum or difference. The name is changed only when a
// bracketed unit is recognised.
dataUnit guessUnitFromVariableName(std::string& name) {
  std::string t = loweredUnit(name);
  size_t signOffset = 0;
  // Without this, "-v(out)" would run into the "-" rule of stringToUnit and count as a plain
  // number. The offset records that positions in t are now one less than in name.
  if (t.size() > 1 && (t[0] == '-' || t[0] == '+')) t.erase(0, 1), signOffset = 1;
  bool toTails = false;
  // Two characters are too few for a bracketed unit or a function call, so such names are looked
  // up directly.
  if (t.size() <= 2) {
    const dataUnit unit = stringToUnit(name);
    if (unit != undefined_unit) return unit;
    toTails = true;
  }
  if (!toTails) {
    const size_t close = t.find(']');
    if (close != std::string::npos) {
      const size_t open = t.rfind('[', close);
      if (open != std::string::npos && close > open + 1) {
        const dataUnit unit = stringToUnit(t.substr(open + 1, close - open - 1));
        if (unit != undefined_unit) {
          // For "-vout [V]" the "[" is at 5 in t but at 6 in name, so adding the offset keeps
          // "-vout" whole. Anything after the bracket is dropped as well.
          name = trimmedUnit(name.substr(0, open + signOffset));
          return unit;
        }
      }
    }
    const std::string f = getFunctionName(t);
    // "re(v(out))" is cut after its first three characters, "re(", leaving "v" as the inner
    // function and volt_real as the result. An unknown inner function falls through to the later
    // attempts.
    if ((f == "re" || f == "im") && t.size() > 3) {
      const std::string g = getFunctionName(t.substr(3));
      if (!g.empty()) {
        dataUnit unit = stringToUnit(g);
        unit = f == "re" ? partOf(unit, volt_real, ampere_real) : partOf(unit, volt_imaginary, ampere_imaginary);
        if (unit != undefined_unit) return unit;
      }
    }
    dataUnit unit = stringToUnit(f);
    if (unit == undefined_unit) unit = stringToUnit(name);
    if (unit != undefined_unit) return unit;
  }
  // In "a + v(out)" the leading function reads as "a + v", which names no unit, so the term after
  // the last "+" is tried and gives volt. It must be trimmed, or the blank would become part of
  // the function name. A bare term without parentheses gives nothing.
  const size_t plus = t.rfind('+');
  if (plus != std::string::npos) {
    const dataUnit unit = stringToUnit(getFunctionName(trimmedUnit(t.substr(plus + 1))));
    if (unit != undefined_unit) return unit;
  }
  const size_t minus = t.rfind('-');
  if (minus != std::string::npos) return stringToUnit(getFunctionName(trimmedUnit(t.substr(minus + 1))));
  return undefined_unit;
}

// Decibel and angle views replace every unit, a watt in dB becoming plain decibel. The other views
// change only volt and ampere.
dataUnit convertType(dataUnit unit, complex_data_conversion_type conversion) {
  switch (conversion) {
    case conversion_real:
      return partOf(unit, volt_real, ampere_real);
    case conversion_imaginary:
      return partOf(unit, volt_imaginary, ampere_imaginary);
    case conversion_magnitude:
      return partOf(unit, volt_magnitude, ampere_magnitude);
    case conversion_magnitude_db:
      switch (unit) {
        case volt: case volt_magnitude: case volt_real: case volt_imaginary: return volt_db;
        case ampere: case ampere_magnitude: case ampere_real: case ampere_imaginary: return ampere_db;
        default: return decibel;
      }
    case conversion_angle:
      return degree;
    default:
      return unit;
  }
}

dataUnit convertType(int unit, complex_data_conversion_type conversion) {
  return convertType(static_cast<dataUnit>(unit), conversion);
}

// Relies on the enum order: the numbers from degree (30) to decibel (41) are the phase, dB,
// magnitude, real and imaginary units, so no other unit may be placed among them.
bool checkTypeIsReal(dataUnit unit) { return unit >= degree && unit <= decibel; }

// A volt or ampere base accepts only its own variants: volt with volt_db gives volt_db, but volt
// with ampere_db stays volt. For other bases the part wins unless it is undefined.
dataUnit checkForCorrespondance(dataUnit base, dataUnit part) {
  if (base == volt) {
    return part == volt_db || part == volt_magnitude || part == volt_phase || part == volt_real ||
                   part == volt_imaginary
               ? part
               : volt;
  }
  if (base == ampere) {
    return part == ampere_db || part == ampere_magnitude || part == ampere_phase || part == ampere_real ||
                   part == ampere_imaginary
               ? part
               : ampere;
  }
  return part == undefined_unit ? base : part;
}

// Not transitive: decibel goes with both volt_db and ampere_db, yet those two do not go with each
// other. Group 0 means "no group" and must not count as a match.
bool checkUnitsCompatible(dataUnit a, dataUnit b) {
  if (a == b) return true;
  auto group = [](dataUnit unit) {
    switch (unit) {
      case volt: case volt_magnitude: case volt_real: case volt_imaginary: return 1;
      case ampere: case ampere_magnitude: case ampere_real: case ampere_imaginary: return 2;
      case degree: case volt_phase: case ampere_phase: return 3;
      default: return 0;
    }
  };
  const int ga = group(a);
  if (ga != 0 && ga == group(b)) return true;
  return (a == decibel && (b == volt_db || b == ampere_db)) || (b == decibel && (a == volt_db || a == ampere_db));
}

bool checkUnitsCompatible(int a, int b) {
  return checkUnitsCompatible(static_cast<dataUnit>(a), static_cast<dataUnit>(b));
}

bool checkUnitsCompatible(dataUnit a, dataUnit b, complex_data_conversion_type conversion) {
  // Only b is converted, so the order of the arguments matters: a must already be the unit as
  // shown.
  return checkUnitsCompatible(a, convertType(b, conversion));
}

bool checkUnitsCompatible(int a, int b, complex_data_conversion_type conversion) {
  return checkUnitsCompatible(static_cast<dataUnit>(a), static_cast<dataUnit>(b), conversion);
}

// A value divided by the factor fits the label: with volts from -0.02 to 0.005 the label is "mV"
// and the factor 0.001, so 0.02 is shown as 20. On the early returns the factor stays 1 and the
// label is the bare symbol, or the name if there is none.
void getLabelAndScaleFactor(dataUnit unit, const std::string& name, double min, double max, std::string& label,
                            double& factor, complex_data_conversion_type conversion) {
  const dataUnit u = convertType(unit, conversion);
  factor = 1.0;
  label = unitToShortString(u);
  if (label.empty()) label = name;
  if (std::isnan(min) || std::isnan(max)) return;
  switch (u) {
    case undefined_unit: case text_unit: case no_unit: case kelvin: case degree_centigrade: case farenheit:
    case integer_index: case radians: case gradians: case index: case degree: case volt_db: case ampere_db:
    case volt_phase: case ampere_phase: case decibel: case noise: case logic_state: case logic_state_2:
    case date: case count:
      return;
    default:
      break;
  }
  // Finds the largest multiple of three whose power of ten does not exceed the magnitude. For
  // 4700, d is 3 and so is e. For 0.02, d is -2 and integer division gives e = 0, but 1 is larger
  // than 0.02, so e drops to -3.
  auto exponentOf = [](double v) {
    v = std::fabs(v);
    // Zero yields a very low exponent so that the other limit decides; if both are zero the range
    // check below leaves the unit unscaled.
    if (v == 0.0) return -300;
    if (!std::isfinite(v)) return 300;
    int d = static_cast<int>(std::trunc(std::log10(v)));
    if (v < 1.0) d -= 1;
    int e = d / 3 * 3;
    if (std::pow(10.0, e) > v) e -= 3;
    return e;
  };
  const int a = std::max(exponentOf(min), exponentOf(max));
  // Seconds are never scaled up and hertz never down, so 5000 s keeps "s" instead of becoming
  // "ks". An infinite limit arrives here as 300 and is also left unscaled.
  if (a < -18 || a > 18 || (u == second && a > 0) || (u == herz && a < 0)) return;
  factor = std::pow(10.0, a);
  label = unitToShortString(u);
  if (factor == 1.0) return;
  if (!label.empty()) label = exponentToUnit(a) + label;
}

}  // namespace ox3::curvePlotDataType
