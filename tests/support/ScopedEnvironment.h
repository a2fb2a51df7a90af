#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

// Sets environment variables (an empty value unsets one) for its lifetime,
// then puts back what was there.
class TScopedEnvironment {
 public:
  TScopedEnvironment(std::initializer_list<std::pair<const char*, QString>> values) {
    for (const auto& [name, value] : values) {
      saved_.push_back({name, qgetenv(name)});
      value.isEmpty() ? qunsetenv(name) : qputenv(name, value.toLocal8Bit());
    }
  }
  ~TScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      it->second.isNull() ? qunsetenv(it->first) : qputenv(it->first, it->second);
  }
  TScopedEnvironment(const TScopedEnvironment&) = delete;
  TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

 private:
  std::vector<std::pair<const char*, QByteArray>> saved_;
};
