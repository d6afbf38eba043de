// A module that uses a function no library defines, linked as a module that allows it.
void ZRKBrokenNowhere(int times);

namespace {

struct Registration {
  Registration() { ZRKBrokenNowhere(3); }
};

const Registration registration;

}  // namespace
