// A program that leaks (AddressSanitizer's trees) or races (ThreadSanitizer's) in one named
// function, so that a CTest test sees whether a suppressions file reached the sanitizer: the
// program starts and ends with status 0 only when the file was read and names that function.
#include <cstdio>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_THREAD__)
#define HORAXIS_ESSAI_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HORAXIS_ESSAI_TSAN 1
#endif
#endif

namespace {

// The name the test's suppressions file gives.
#ifdef HORAXIS_ESSAI_TSAN
int partage = 0;
[[gnu::noinline]] void horaxisCourseDeLEssai()
{
    partage = partage + 1;
}
#else
void *volatile retenu = nullptr;
[[gnu::noinline]] void horaxisFuiteDeLEssai()
{
    retenu = std::malloc(64);
}
#endif

} // namespace

int main()
{
    std::puts("essai des suppressions : démarré");
    std::fflush(stdout);
#ifdef HORAXIS_ESSAI_TSAN
    std::thread autre(horaxisCourseDeLEssai);
    horaxisCourseDeLEssai();
    autre.join();
#else
    horaxisFuiteDeLEssai();
    retenu = nullptr;
#endif
    return 0;
}
